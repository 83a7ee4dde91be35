#pragma once

#include <QString>

class QWidget;

namespace tesk {

class TTeskGrille;

// The five moments of play that sound a cue.
enum class Cue { Click1, Click2, Pose, Rot, Suppr };

// What play and the puzzles need of the main window. Controls and menu items are reached by
// their component names ("Bouton3", "BtnSymetrieV", "N6x10"), so that these layers know the
// window's parts without depending on it.
class GameHost {
public:
    virtual ~GameHost() = default;

    virtual TTeskGrille& grid() = 0;
    // The owner and parent of the pieces' squares.
    virtual QWidget* pieceParent() = 0;

    virtual void setControlEnabled(const char* name, bool enabled) = 0;
    virtual bool isControlEnabled(const char* name) const = 0;
    virtual bool isItemChecked(const char* name) const = 0;
    virtual void setItemChecked(const char* name, bool checked) = 0;
    // Clears or sets the check mark of the item at a position (from 0) of a menu.
    virtual void setItemCheckedAt(const char* menu, int position, bool checked) = 0;

    virtual void setStatusText(int panel, const QString& text) = 0;
    // Sounds the cue when sound effects are on.
    virtual void playCue(Cue cue) = 0;
    // Starts a new game of the current puzzle.
    virtual void newGame() = 0;
};

} // namespace tesk
