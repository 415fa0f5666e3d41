/*
 * Looks the RectTransform up on the graphic's own object at every call.
 */
#include "engine/UI/Graphic.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace rue::engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetGameObject().GetComponent<RectTransform>();
}

}  // namespace rue::engine
