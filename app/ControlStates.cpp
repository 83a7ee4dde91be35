#include "app/ControlStates.h"

#include "app/Options.h"
#include "app/WindowBuilder.h"
#include "app/WindowDescription.h"
#include "model/Game.h"
#include "texts/Texts.h"

#include <QAction>
#include <array>

namespace tesk {

namespace {

// The menu item whose tick shows each option; the language items come from the language list.
struct OptionTick {
    const char* item;
    bool Options::*ticked;
};

constexpr OptionTick optionTicks[] = {
    {"Iconbar1", &Options::iconBar},         {"Statusbar1", &Options::statusBar},
    {"Soundseffects1", &Options::sound},     {"Showsolvability1", &Options::solvability},
    {"Lettersonpieces1", &Options::letters},
};

constexpr auto allPuzzleItems = [] {
    std::array<const char*, puzzleCatalogue.size()> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = puzzleCatalogue[i].item;
    return items;
}();

} // namespace

void ControlStates::setEnabled(const char* name, bool enabled) const {
    controls_.setEnabled(QLatin1String(name), enabled);
}

void ControlStates::showOptions(const Options& options, Language language) const {
    for (const OptionTick& tick : optionTicks)
        controls_.items.value(QLatin1String(tick.item))->setChecked(options.*tick.ticked);
    for (const LanguageRow& row : languages)
        controls_.items.value(QLatin1String(row.item))->setChecked(row.language == language);
}

void ControlStates::follow(Change::Kind kind, const Game& game) const {
    const Rules& rules = game.rules();
    const Position& p = rules.position();
    const auto palette = [this, &rules] {
        for (int k = 1; k <= PieceCount; ++k)
            controls_.setEnabled(paletteButtonName(k), rules.isAvailable(k));
    };
    const auto turning = [this, &rules] {
        for (const char* name : turningControls)
            setEnabled(name, rules.canTurn());
    };
    const auto puzzleItems = [this, &rules](auto&& names) {
        for (const char* name : names)
            setEnabled(name, rules.canChoosePuzzle());
    };
    // The old tick goes before the new one comes.
    for (bool tick : {false, true})
        for (std::size_t i = 0; i < puzzleCatalogue.size(); ++i)
            if ((int(i) == p.puzzle) == tick)
                controls_.items.value(QLatin1String(puzzleCatalogue[i].item))->setChecked(tick);
    switch (kind) {
    case Change::Kind::Took:
        // The piece in the tray can be turned; the choice of puzzle is locked.
        turning();
        puzzleItems(puzzleLockOrder);
        palette();
        break;
    case Change::Kind::NewGame:
    case Change::Kind::Selected:
        puzzleItems(allPuzzleItems);
        // Every button comes back, the turning commands go, then the board's own restriction
        // holds some buttons back.
        for (int k = 1; k <= PieceCount; ++k)
            controls_.setEnabled(paletteButtonName(k), true);
        turning();
        for (int k : p.current().disabled) // in the board's own order
            controls_.setEnabled(paletteButtonName(k), rules.isAvailable(k));
        palette();
        break;
    case Change::Kind::Restored:
        // Undone or redone: the choice of puzzle may open or close again.
        palette();
        turning();
        puzzleItems(allPuzzleItems);
        break;
    default:
        palette();
        turning();
        break;
    }
    setEnabled("Undo1", game.canUndo());
    setEnabled("Redo1", game.canRedo());
}

} // namespace tesk
