#include "game/UI/StatisticsScreen.h"

#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/Statistics/PlayStatistics.h"
#include "game/Statistics/StatisticsTexts.h"
#include "game/UI/DisplayNotation.h"
#include "game/UI/Layout.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

using engine::Label;
using layout::RectOf;

constexpr engine::Vector2 kWindowSize{980.0f, 1500.0f};
constexpr float kRowHeight = 84.0f;
constexpr float kHeadsTop = 150.0f;  // under the title
constexpr float kListTop = kHeadsTop + 80.0f;
// Columns across the list's 920 units: what is counted, this run, all time.
constexpr float kCaptionX = 24.0f;
constexpr float kCaptionWidth = 372.0f;
constexpr float kRunX = 404.0f;
constexpr float kFigureWidth = 240.0f;
constexpr float kAllTimeX = kRunX + kFigureWidth + 16.0f;

Label& Cell(engine::Transform& row, const std::string& name, const std::string& text, float x,
            float width, float size, const engine::Color& color) {
    Label& label = widgets::Text(row, name, text, size, color);
    label.SetAlignment(Label::HorizontalAlign::Left, Label::VerticalAlign::Middle);
    label.SetAutoSize(true, 22.0f);
    RectOf(label).Place({0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {width, kRowHeight - 12.0f});
    return label;
}

engine::Transform& RowElement(engine::Transform& list, const std::string& name, bool shaded) {
    engine::Image& row = widgets::Panel(
        list, name, shaded ? widgets::Palette::Row : engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, 18.0f);
    row.SetRaycastTarget(false);
    RectOf(row).SetSizeDelta({0.0f, kRowHeight});
    return row.GetGameObject().GetTransform();
}

StatisticsView::Row FigureRow(engine::Transform& list, const std::string& name,
                              const std::string& caption, bool shaded) {
    engine::Transform& row = RowElement(list, name, shaded);
    Cell(row, "Caption", caption, kCaptionX, kCaptionWidth, 40.0f, widgets::Palette::Text);
    Label& run = Cell(row, "Run", "", kRunX, kFigureWidth, 40.0f, widgets::Palette::Title);
    Label& allTime =
        Cell(row, "All Time", "", kAllTimeX, kFigureWidth, 40.0f, widgets::Palette::Title);
    return {&run, &allTime};
}

}  // namespace

void StatisticsView::OnEnable() {
    Refresh();
}

void StatisticsView::Update() {
    const PlayStatistics* statistics = _statistics.Get();
    if (statistics != nullptr &&
        (statistics->Revision() != _revision || Time() >= _refreshedAt + 1.0f)) {
        Refresh();
    }
}

void StatisticsView::Refresh() {
    PlayStatistics* statistics = _statistics.Get();
    if (statistics == nullptr) {
        return;
    }
    _revision = statistics->Revision();
    _refreshedAt = Time();
    const StatisticsRecord& record = statistics->Record();
    std::vector<StatisticsTexts::Line> lines =
        StatisticsTexts::General(record, UIAmountFormat(GetScene()));
    for (int shop = 0; shop < PeriodFigures::ShopCount; ++shop) {
        for (StatisticsTexts::Line& line : StatisticsTexts::Shop(record, shop)) {
            lines.push_back(std::move(line));
        }
    }
    for (std::size_t i = 0; i < _rows.size() && i < lines.size(); ++i) {
        if (Label* run = _rows[i].run.Get(); run != nullptr && run->Text() != lines[i].run) {
            run->SetText(lines[i].run);
        }
        if (Label* all = _rows[i].allTime.Get();
            all != nullptr && all->Text() != lines[i].allTime) {
            all->SetText(lines[i].allTime);
        }
    }
}

engine::GameObject& BuildStatisticsWindow(engine::Transform& parent,
                                          engine::Ref<PlayStatistics> statistics) {
    const widgets::MenuWindow window =
        widgets::Window(parent, "StatisticsMenu", "Statistics", kWindowSize);
    engine::Transform& body = *window.Body;

    // The column heads stay in place over the list.
    engine::RectTransform& heads = widgets::Element(body, "Heads");
    heads.Place({0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -kHeadsTop},
                {kWindowSize.x - 60.0f, kRowHeight});
    engine::Transform& h = heads.GetTransform();
    Cell(h, "Run Head", StatisticsTexts::RunHead, kRunX, kFigureWidth, 40.0f,
         widgets::Palette::Text)
        .SetBold(true);
    Cell(h, "All Time Head", StatisticsTexts::AllTimeHead, kAllTimeX, kFigureWidth, 40.0f,
         widgets::Palette::Text)
        .SetBold(true);

    engine::Transform& list = widgets::ScrollingList(body, kListTop).GetTransform();
    std::vector<StatisticsView::Row> rows;
    const StatisticsRecord empty;
    int index = 0;
    for (const StatisticsTexts::Line& line : StatisticsTexts::General(empty)) {
        rows.push_back(FigureRow(list, line.caption, line.caption, index++ % 2 == 0));
    }
    for (int shop = 0; shop < PeriodFigures::ShopCount; ++shop) {
        const std::string name = StatisticsTexts::ShopName(shop);
        engine::Transform& heading = RowElement(list, name, false);
        Cell(heading, "Name", name, kCaptionX, kWindowSize.x - 60.0f - 2 * kCaptionX, 44.0f,
             widgets::Palette::Title)
            .SetBold(true);
        int shaded = 0;
        for (const StatisticsTexts::Line& line : StatisticsTexts::Shop(empty, shop)) {
            rows.push_back(
                FigureRow(list, name + " " + line.caption, line.caption, shaded++ % 2 == 0));
        }
    }
    window.Window->AddComponent<StatisticsView>(std::move(statistics), std::move(rows));
    return *window.Window;
}

}  // namespace rue
