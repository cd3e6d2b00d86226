#include "ui/tournaments/tournament_session.h"

#include <QDialog>

#include "core/database/teams_file.h"
#include "core/tournaments/sides.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/play_match.h"

namespace bail::ui {

std::optional<match_request> fixture_request(const std::vector<db::team_rec>& teams, const tournaments::fixture& f) {
    // A fixture plays the first team of each name in the file.
    auto side = [&teams](const std::string& name, const tournaments::captaincy& c) -> std::optional<match_side> {
        const db::team_rec* team = db::find_team(teams, name);
        if (!team) return std::nullopt;
        return match_side{static_cast<int>(team - teams.data()), name, c.cpu};
    };
    auto first = side(f.team1, f.side1), second = side(f.team2, f.side2);
    if (!first || !second) return std::nullopt;
    return match_request{*first, *second, f.venue};
}

engine::match_outcome play_fixture_window(tournament_session& session, const tournaments::fixture& f,
                                          QDialog& tournament_window) {
    // Nothing is played: the tournament ends there.
    auto refuse = [&tournament_window](const std::string& why) {
        show_message(&tournament_window, from_cp1252(why), "Error");
        return engine::match_outcome::refused;
    };
    // The sides and the venue as the files hold them now.
    const auto& paths = session.play.game.paths;
    auto teams = db::read_game_teams(paths.team_path);
    if (!teams) return refuse(sentence(teams.message()));
    auto grounds = read_match_grounds(paths.ground_path);
    if (!grounds) return refuse(sentence(grounds.message()));
    // The person can no longer choose other teams or another ground: the
    // message says why this fixture cannot be played.
    if (auto why = tournaments::fixture_refusal(*teams, *grounds, f.team1, f.team2, f.venue)) return refuse(*why);
    const std::optional<match_request> request = fixture_request(*teams, f);
    if (!request) return engine::match_outcome::refused;  // (both teams were just found)
    // The tournament's window hides until the tournament ends.
    tournament_window.hide();
    return play_match(session.play, *request, &tournament_window);
}

tournaments::tournament_context tournament_context_for(tournament_session& session, QDialog& tournament_window) {
    return {session.play.state, session.play.random, [&session, &tournament_window](const tournaments::fixture& f) {
                return play_fixture_window(session, f, tournament_window);
            }};
}

void tell_early_end(tournaments::tournament_end end, const std::string& tournament, QDialog& tournament_window) {
    if (auto message = tournaments::early_end_message(end, tournament))
        show_message(&tournament_window, from_cp1252(*message), tournament_window.windowTitle());
}

bool refuse_sides(const std::vector<db::team_rec>& teams, const std::vector<engine::chosen_side>& chosen,
                  QWidget* owner, int group_size) {
    const auto why = tournaments::chosen_sides_refusal(teams, chosen, group_size);
    if (why) show_message(owner, from_cp1252(*why), "Error");
    return why.has_value();
}

namespace {

// The grounds file as it stands now; nothing, after its message, when it
// cannot be read.
std::optional<std::vector<db::ground_rec>> grounds_now(const tournament_session& session, QWidget* owner) {
    auto grounds = read_match_grounds(session.play.game.paths.ground_path);
    if (!grounds) {
        show_message(owner, error_sentence(from_cp1252(grounds.message())), "Error");
        return std::nullopt;
    }
    return std::move(*grounds);
}

}  // namespace

std::vector<db::ground_rec> read_grounds(const tournament_session& session, QWidget* owner) {
    return grounds_now(session, owner).value_or(std::vector<db::ground_rec>{});
}

std::optional<std::vector<std::string>> venues_at_ok(const tournament_session& session,
                                                     const std::vector<std::string>& hosts,
                                                     const std::string& no_grounds, QWidget* owner) {
    const auto grounds = grounds_now(session, owner);
    if (!grounds) return std::nullopt;
    std::vector<std::string> venues = tournaments::host_venues(*grounds, hosts);
    if (venues.empty()) {
        show_message(owner, from_cp1252(no_grounds), "Error");
        return std::nullopt;
    }
    return venues;
}

}  // namespace bail::ui
