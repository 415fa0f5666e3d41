#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class GameObject;
class Label;
class Transform;
}  // namespace rue::engine

namespace rue {

class PlayStatistics;

// The statistics window's figures: while the window is open it writes the
// player's statistics into its rows, again when a figure changed and once a
// second for the time played.
class StatisticsView : public engine::Component {
public:
    // The two figure labels of a row: this run's and all time's.
    struct Row {
        engine::Ref<engine::Label> run;
        engine::Ref<engine::Label> allTime;
    };
    // `rows`: the general lines first, then each shop's lines in shop
    // order, as StatisticsTexts gives them.
    StatisticsView(engine::Ref<PlayStatistics> statistics, std::vector<Row> rows)
        : _statistics(std::move(statistics)), _rows(std::move(rows)) {}

    void OnEnable() override;
    void Update() override;

    // Writes every row now.
    void Refresh();

private:
    engine::Ref<PlayStatistics> _statistics;
    std::vector<Row> _rows;
    std::uint64_t _revision = 0;
    float _refreshedAt = 0.0f;  // engine time
};

// Builds the statistics window under `parent`, hidden: the column heads
// (this run, all time) and a scrolling list of the street's figures, then
// each shop's units bought and cycles paid under its name.
engine::GameObject& BuildStatisticsWindow(engine::Transform& parent,
                                          engine::Ref<PlayStatistics> statistics);

}  // namespace rue
