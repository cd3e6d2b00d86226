// `team_records` ("Team Records"): one team of the records book, chosen in a
// list: its results at home, away and in all with their success
// percentages, its four record totals, its world ranking, and its best
// players from the career statistics.
//
// The records book is read once, while the window loads. Each choice in the
// list (the team shown chosen again too) refreshes the window, reading the
// career statistics afresh. "OK" closes it.
#pragma once

#include <QLabel>

#include <array>
#include <vector>

#include "core/records/rankings.h"
#include "core/records/records_book.h"
#include "core/settings/settings.h"
#include "ui/records/record_window.h"

class QComboBox;

namespace bail::ui {

class team_records : public record_window {
    Q_OBJECT
public:
    explicit team_records(const settings::game_settings& game, QWidget* parent = nullptr);

private:
    void load();
    void on_team_chosen();

    QComboBox* team_list_;
    // The results rows: played, won, lost, tied, success %.
    std::array<QLabel*, 5> home_results_{};
    std::array<QLabel*, 5> away_results_{};
    std::array<QLabel*, 5> total_results_{};
    // The record totals and the world ranking ("World Ranking : ").
    QLabel* highest_for_;
    QLabel* lowest_for_;
    QLabel* highest_against_;
    QLabel* lowest_against_;
    QLabel* world_ranking_;
    // The best players.
    QLabel* highest_score_;
    QLabel* most_runs_;
    QLabel* best_bowling_;
    QLabel* most_wickets_;

    const settings::game_settings& game_;
    records::records_book book_;
    std::vector<records::ranking_entry> ranking_;
    bool career_error_shown_ = false;
};

}  // namespace bail::ui
