/*
 * Tests that choosing French or English in the menu rewrites the captions, hints, help file and
 * open windows of the program, and leaves everything else alone. Two tables drive the main test:
 * one lists texts with their English and French forms, the other texts that must read the same in
 * both. A helper finds where a listed text is shown, and another turns the state of the actions
 * and tool buttons into sorted lines that can be compared before and after a switch. Apart from
 * the test of the help pages, which uses the help service alone, each test builds its own window,
 * so no language carries over from one to the next.
 */
#include "app/AboutBox.h"
#include "app/BoardEditor.h"
#include "app/CountDialog.h"
#include "app/SolutionsWindow.h"
#include "platform/HelpEngine.h"
#include "platform/StatusBar.h"
#include "tests/support/MainWindow.h"
#include "texts/Texts.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

using namespace tesk;
using namespace tesk::test;

namespace {

// Every text the switch rewrites: where it lives, then its English and French texts.
struct Expected {
    // Selects the branch of textOf that reads the text back.
    const char* where; // "item", "hint", "about-credit", "about-caption"
    // The object name looked up for an item or a hint. In the two about rows it only labels the
    // row, since textOf goes straight to the box there.
    const char* name;
    // Both columns hold UTF-8 and are compared exactly, spaces and punctuation included, so a
    // caption changed in the program has to be changed here to the letter.
    const char* english;
    const char* french;
};

// Where the two columns are equal, as for Triangle1 and Solutions1, the row can't show that a
// switch happened; it still checks that the caption comes through it intact.
const Expected switched[] = {
    {"item", "Partie1", "Game", "Partie"},
    {"item", "Cadre1", "Frame", "Cadre"},
    {"item", "Nouveau1", "New", "Nouveau"},
    {"item", "Quitter1", "Quit", "Quitter"},
    {"item", "Imprimer1", "Print", "Imprimer"},
    {"item", "SymetrieH", "Horizontal symmetry", "Symétrie horizontale"},
    {"item", "SymetrieV", "Vertical symmetry", "Symétrie verticale"},
    {"item", "Iconbar1", "Icon bar", "Barre d' icones"},
    {"item", "Statusbar1", "Status bar", "Barre de statut"},
    {"item", "Language1", "Language", "Langage"},
    {"item", "Aide1", "Help", "Aide"},
    {"item", "Apropos1", "&About...", "&A propos..."},
    {"item", "Anglais1", "English", "Anglais"},
    {"item", "Franais1", "French", "Français"},
    {"item", "Soundseffects1", "Sounds effects", "Effets sonores"},
    {"hint", "BtnNouveau", "New game", "Nouvelle partie"},
    {"hint", "BtnSymetrieV", "Vertical symmetry", "Symétrie verticale"},
    {"hint", "BtnSymetrieH", "Horizontal symmetry", "Symétrie horizontale"},
    {"hint", "BtnImprimer", "Print the form", "Imprimer la fiche"},
    {"hint", "BtnFermer", "Quit the game", "Quitter"},
    {"hint", "BtnAide", "Help", "Aide"},
    {"about-credit", "Label1", "by Tesk Studio", "par Tesk Studio"},
    {"about-caption", "AboutBox", "About", "A propos"},
    {"item", "Divers1", "Miscellaneous", "Divers"},
    {"item", "Carre1", "Square", "Carre"},
    {"item", "Circle1", "Circle", "Rond"},
    {"item", "Triangle1", "Triangle", "Triangle"},
    {"item", "Cross1", "Cross (1)", "Croix (1)"},
    {"item", "Cross2", "Cross (2)", "Croix (2)"},
    {"item", "Cross3", "Cross (3)", "Croix (3)"},
    {"item", "Tools1", "Tools", "Outils"},
    {"item", "Hint1", "Hint", "Indice"},
    {"item", "Solve1", "Solve", "Résoudre"},
    {"item", "Countsolutions1", "Count solutions", "Compter les solutions"},
    {"item", "Solutions1", "Solutions…", "Solutions…"},
    {"item", "Showsolvability1", "Show solvability", "Afficher la solvabilité"},
    {"item", "Undo1", "Undo", "Annuler"},
    {"item", "Redo1", "Redo", "Rétablir"},
    {"item", "Lettersonpieces1", "Letters on pieces", "Lettres sur les pièces"},
};

// Reads the text from the live widget, not from the program's table of texts, so a text that is
// translated but not applied fails the comparison.
QString textOf(MainWindow& w, const Expected& e) {
    const QString where = QLatin1String(e.where);
    const QString name = QLatin1String(e.name);
    if (where == QLatin1String("item"))
        return w->parts().controls.item(name)->text();
    // One hint row checks two properties. If they differ, the sentence returned matches neither
    // column, so the caller's QCOMPARE fails and prints it as the reason.
    if (where == QLatin1String("hint")) {
        // A screen reader reads the same text as the tool tip.
        if (w->parts().controls.button(name)->accessibleName() !=
            w->parts().controls.button(name)->toolTip())
            return QStringLiteral("accessible name differs from the hint");
        return w->parts().controls.button(name)->toolTip();
    }
    if (where == QLatin1String("about-credit"))
        return w.about->Label1->text();
    // Reached by "about-caption", and also by any other value of where: a misspelt kind in the
    // table would be compared with the box's title.
    return w.about->windowTitle();
}

// Every enabled, visible and check state of the window's items and buttons but the two
// language ticks.
QStringList states(MainWindow& w) {
    // One line for each object, so that a failed comparison of two lists points at the object that
    // changed.
    QStringList out;
    for (QAction* a : w->findChildren<QAction*>()) {
        // The two language ticks are meant to change with the switch, and are checked in
        // switchAppliesItsWholeColumn. Actions without an object name are left out because their
        // lines could not be told apart.
        if (a->objectName() == QLatin1String("Anglais1") ||
            a->objectName() == QLatin1String("Franais1") || a->objectName().isEmpty())
            continue;
        // The flags print as 1 or 0, in the order enabled, visible, checked: an enabled, visible,
        // unticked Hint1 gives "Hint1 110".
        out << QStringLiteral("%1 %2%3%4")
                   .arg(a->objectName())
                   .arg(a->isEnabled())
                   .arg(a->isVisible())
                   .arg(a->isChecked());
    }
    // Buttons get two flags, without a check state. For a widget, isVisible also depends on its
    // parents being shown, so both lists of a comparison must be taken with the window in the same
    // state.
    for (QToolButton* b : w->findChildren<QToolButton*>())
        out << QStringLiteral("%1 %2%3")
                   .arg(b->objectName())
                   .arg(b->isEnabled())
                   .arg(b->isVisible());
    // Sorted so that the comparison depends on the states alone, not on the order in which
    // findChildren meets the objects.
    out.sort();
    return out;
}

// Texts the switch never touches, in either language.
const char* const unchanged[][2] = {
    {"Action1", "Actions"},
    {"Puzzles1", "Puzzles"},
    {"Triplication1", "Triplication"},
    {"Options1", "Options"},
    {"RotationPlus90", "Rotation + 90°"},
    {"RotationMoins90", "Rotation - 90°"},
    {"N5x6", "5 x 6  (1)"},
    {"N6x10", "6 x 10"},
    {"N8x84", "8 x 8  (4)"},
    {"UPentamino1", "U Pentamino"},
    {"Xpentamino1", "X Pentamino"},
    {"N7x11", "7 x 11"},
    {"Ellipse1", "Ellipse"},
    {"Index1", "Index"},
};

} // namespace

class LanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs the test once
    // for each row, so the two names must change together.
    void switchAppliesItsWholeColumn_data();
    void switchAppliesItsWholeColumn();
    void englishAfterFrenchKeepsTheSwitchTexts();
    void switchTouchesNoOtherState();
    void helpFollowsTheLanguage();
    void eachHelpTellsOfTheToolsAndTheKeysInItsLanguage_data();
    void eachHelpTellsOfTheToolsAndTheKeysInItsLanguage();
    void aboutBoxShowsTheLanguageWhenFirstOpened();
    void openWindowsFollowTheSwitch();
};

void LanguageSwitch::switchAppliesItsWholeColumn_data() {
    QTest::addColumn<bool>("french");
    QTest::newRow("French") << true;
    // This row goes to French first and then back, so the English texts it finds were written by
    // the switch and are not merely those of the start.
    QTest::newRow("English after French") << false;
}

void LanguageSwitch::switchAppliesItsWholeColumn() {
    QFETCH(bool, french);
    MainWindow w;
    // Both rows begin here; the English one adds a second switch in the same window.
    w.triggerItem(QStringLiteral("Franais1"));
    if (!french)
        w.triggerItem(QStringLiteral("Anglais1"));
    for (const Expected& e : switched)
        QCOMPARE(textOf(w, e), QString::fromUtf8(french ? e.french : e.english));
    // The two ticks exclude each other: exactly the chosen language is ticked.
    QCOMPARE(w->parts().controls.item(QStringLiteral("Anglais1"))->isChecked(), !french);
    QCOMPARE(w->parts().controls.item(QStringLiteral("Franais1"))->isChecked(), french);
    for (const auto& u : unchanged)
        QCOMPARE(w->parts().controls.item(QLatin1String(u[0]))->text(), QString::fromUtf8(u[1]));
    QCOMPARE(w->parts().controls.button(QStringLiteral("BtnRotationPlus90"))->toolTip(),
             QStringLiteral("Rotation + 90°"));
    // From here on the expected values don't depend on the row: the title, this status panel and
    // the other texts of the about box read the same after either switch.
    QCOMPARE(w->windowTitle(), QStringLiteral("Tesk"));
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pieces placées : 0 / 12"));
    QCOMPARE(w.about->ProductName->text(), QStringLiteral("TESK"));
    QCOMPARE(w.about->Version->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(w.about->BitBtn1->text(), QStringLiteral("OK"));
}

void LanguageSwitch::englishAfterFrenchKeepsTheSwitchTexts() {
    MainWindow w;
    // At start some texts differ from the English column...
    QCOMPARE(w->parts().controls.item(QStringLiteral("SymetrieH"))->text(),
             QStringLiteral("Horizontal symmetry "));
    // The difference at the start is only in the spaces: two before the bracket here, one after
    // the last word in SymetrieH above. An exact comparison is needed to see it.
    QCOMPARE(w->parts().controls.item(QStringLiteral("Cross2"))->text(),
             QStringLiteral("Cross  (2)"));
    w.triggerItem(QStringLiteral("Franais1"));
    w.triggerItem(QStringLiteral("Anglais1"));
    // ...and choosing English replaces them for good.
    const char* const afterSwitch[][2] = {{"SymetrieH", "Horizontal symmetry"},
                                          {"SymetrieV", "Vertical symmetry"},
                                          {"Soundseffects1", "Sounds effects"},
                                          {"Cross1", "Cross (1)"},
                                          {"Cross2", "Cross (2)"},
                                          {"Cross3", "Cross (3)"}};
    for (const auto& t : afterSwitch)
        QCOMPARE(w->parts().controls.item(QLatin1String(t[0]))->text(), QLatin1String(t[1]));
    QCOMPARE(w->parts().controls.button(QStringLiteral("BtnSymetrieV"))->toolTip(),
             QStringLiteral("Vertical symmetry"));
    QCOMPARE(w->parts().controls.button(QStringLiteral("BtnSymetrieH"))->toolTip(),
             QStringLiteral("Horizontal symmetry"));
}

void LanguageSwitch::switchTouchesNoOtherState() {
    MainWindow w;
    w.clickButton(QStringLiteral("Bouton2")); // a game in progress: some items disabled
    // Taken after the move, so the list holds both enabled and disabled items; a switch that
    // enabled everything would show up.
    const QStringList before = states(w);
    w.triggerItem(QStringLiteral("Franais1"));
    QCOMPARE(states(w), before);
    w.triggerItem(QStringLiteral("Franais1")); // again: nothing changes
    QCOMPARE(states(w), before);
    w.triggerItem(QStringLiteral("Anglais1"));
    QCOMPARE(states(w), before);
    // The comparisons above only say that nothing changed. This one fixes an actual value: Cadre1
    // has its caption rewritten by the switch, yet must stay hidden.
    QVERIFY(!w->parts().controls.item(QStringLiteral("Cadre1"))->isVisible());
}

void LanguageSwitch::helpFollowsTheLanguage() {
    MainWindow w;
    QCOMPARE(w->HelpFile, QStringLiteral("TeskAng.hlp"));
    w.triggerItem(QStringLiteral("Franais1"));
    QCOMPARE(w->HelpFile, QStringLiteral("TeskFrs.hlp"));
    // Help is asked for once in each language and by two routes, the menu item and then the
    // button, so both must use the file that is current at that moment.
    w.triggerItem(QStringLiteral("Index1"));
    w.triggerItem(QStringLiteral("Anglais1"));
    w.clickButton(QStringLiteral("BtnAide"));
    // The list keeps the order of the calls: French from Index1, then English from BtnAide.
    QCOMPARE(w.help.shown,
             (QStringList{QStringLiteral("TeskFrs.hlp"), QStringLiteral("TeskAng.hlp")}));
}

// The name of each row is also data: the test passes it to the help service as the file to open,
// so it can't be reworded freely.
void LanguageSwitch::eachHelpTellsOfTheToolsAndTheKeysInItsLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("TeskAng.hlp") << Language::English << QStringList{"U V T L Y N I X P W F Z",
                                                                     "R / Shift+R",
                                                                     "M / Shift+M",
                                                                     "arrow keys",
                                                                     "Enter or Space",
                                                                     "Tab / Shift+Tab",
                                                                     "Delete or Backspace",
                                                                     "Escape",
                                                                     "mouse wheel"};
    QTest::newRow("TeskFrs.hlp") << Language::French << QStringList{"U V T L Y N I X P W F Z",
                                                                    "R / Maj+R",
                                                                    "M / Maj+M",
                                                                    "flèches",
                                                                    "Entrée ou Espace",
                                                                    "Tab / Maj+Tab",
                                                                    "Suppr ou Retour arrière",
                                                                    "Échap",
                                                                    "molette"};
}

void LanguageSwitch::eachHelpTellsOfTheToolsAndTheKeysInItsLanguage() {
    QFETCH(Language, language);
    QFETCH(QStringList, keys);
    // The real service with a viewer, whose page can be read, where helpFollowsTheLanguage only
    // looks at the file names recorded by the window's help object.
    QtHelpService help;
    help.showContents(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(help.viewer());
    // The text is copied out before the viewer closes, so the checks below don't need the viewer
    // any more, and a failing one leaves no window open.
    const QString text = help.viewer()->browser()->toPlainText();
    help.viewer()->close();
    for (const QString& key : keys)
        QVERIFY2(text.contains(key), qPrintable(key));
    // The Tools menu and each of its items, by the captions the menu shows in that language.
    for (Text item : {Text::Tools1, Text::Hint1, Text::Solve1, Text::Countsolutions1,
                      Text::Showsolvability1, Text::Undo1, Text::Redo1, Text::Lettersonpieces1}) {
        // This is not the helper above but the overload that takes a Text and a Language. The page
        // is thus held to the program's own captions, and a renamed menu item fails here until the
        // help page follows.
        const QString caption = QString::fromUtf8(textOf(item, language));
        QVERIFY2(text.contains(caption), qPrintable(caption));
    }
}

void LanguageSwitch::aboutBoxShowsTheLanguageWhenFirstOpened() {
    MainWindow w;
    w.triggerItem(QStringLiteral("Franais1"));
    // Queued before the box is opened, so that the checks run from the event loop while it is up,
    // and the click on its button then closes it. With the box as context, the call is dropped if
    // the box is destroyed first. A check that fails in here leaves the lambda only, not the test.
    QTimer::singleShot(0, w.about.get(), [&w] {
        QVERIFY(w.about->isVisible());
        QCOMPARE(w.about->windowTitle(), QStringLiteral("A propos"));
        QCOMPARE(w.about->Label1->text(), QStringLiteral("par Tesk Studio"));
        QTest::mouseClick(w.about->BitBtn1, Qt::LeftButton);
    });
    w.triggerItem(QStringLiteral("Apropos1"));
    QVERIFY(!w.about->isVisible());
}

// The count, the solutions and the editor, open when the language changes, speak the new one at
// once and keep what they show; so does the file dialog the editor has open.
void LanguageSwitch::openWindowsFollowTheSwitch() {
    MainWindow w;
    w.triggerItem(QStringLiteral("Circle1"));
    w.triggerItem(QStringLiteral("Countsolutions1"));
    auto* count = w->findChild<CountDialog*>(QStringLiteral("CountDialog"));
    QVERIFY(count);
    // The name must belong to a QLabel inside the given window, as the result of findChild is used
    // without a check.
    const auto label = [](QWidget* window, const char* name) {
        return window->findChild<QLabel*>(QLatin1String(name))->text();
    };
    // The button is the sign that the count has ended. Before that, the total read below could
    // still be unfinished.
    QTRY_VERIFY_WITH_TIMEOUT(count->findChild<QPushButton*>(QStringLiteral("CountOk"))->isVisible(),
                             10000);
    // Keeps the total as English shows it: the first line without its first word. A line
    // "Solutions: 120" would give "120". Taking all the words after the first keeps a number whole
    // even if its digits are grouped with spaces.
    const QString all = label(count, "CountResult").section(u'\n', 0, 0).section(u' ', 1);
    w.triggerItem(QStringLiteral("Solutions1"));
    auto* solutions = w->findChild<SolutionsWindow*>(QStringLiteral("SolutionsWindow"));
    QVERIFY(solutions);
    w.triggerItem(QStringLiteral("Boardeditor1"));
    auto* editor = w->findChild<BoardEditor*>(QStringLiteral("BoardEditor"));
    QVERIFY(editor);
    // The file dialog is opened from the editor and stays open through both switches, so it is
    // looked up among the editor's children.
    editor->findChild<QPushButton*>(QStringLiteral("EditorOpen"))->click();
    auto* files = editor->findChild<QFileDialog*>(QStringLiteral("BoardFileDialog"));
    QVERIFY(files);

    w.triggerItem(QStringLiteral("Franais1"));
    QCOMPARE(count->windowTitle(), QStringLiteral("Compter les solutions"));
    QCOMPARE(label(count, "CountPosition"),
             QStringLiteral("Plateau : Rond, 0 pièces placées sur 12"));
    // The line break after the total makes it the whole rest of the first line: with a total of
    // 120, a line showing 1200 would not pass. The switch must reword the result without changing
    // the number.
    QVERIFY2(label(count, "CountResult").startsWith(QStringLiteral("Solutions : ") + all + u'\n'),
             qPrintable(label(count, "CountResult")));
    // Its time with a decimal comma, as French writes it.
    QVERIFY2(QRegularExpression(QStringLiteral("Compté en [0-9  ]+,[0-9] ms$"))
                 .match(label(count, "CountResult"))
                 .hasMatch(),
             qPrintable(label(count, "CountResult")));
    QCOMPARE(solutions->windowTitle(), QStringLiteral("Solutions : Rond"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Éditeur de plateau"));
    QCOMPARE(editor->findChild<QPushButton*>(QStringLiteral("EditorPlay"))->text(),
             QStringLiteral("&Jouer"));
    // Twelve pieces of five squares cover 60.
    QCOMPARE(label(editor, "EditorFreeCells"), QStringLiteral("Cases libres : 60"));
    QCOMPARE(files->windowTitle(), QStringLiteral("Ouvrir un plateau"));
    QCOMPARE(files->nameFilters().first(), QStringLiteral("Parties de Tesk (*.tesk)"));
    // Qt's own words in the dialog speak French too, and English again after the switch back.
    const auto qtWords = [files] {
        // These two object names are those Qt gives the labels in its own file dialog, so the
        // check relies on the dialog being drawn by Qt and not by the desktop.
        QStringList words{files->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(),
                          files->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text()};
        // All push buttons are joined in the order found, so the expected string fixes their
        // number and order as well as their words.
        for (QPushButton* button : files->findChildren<QPushButton*>())
            words << button->text();
        return words.join(u'|');
    };
    // Retried for a while, since Qt's own words may change only once events have been handled,
    // after the menu action has returned.
    QTRY_COMPARE(qtWords(), QStringLiteral("Voir dans :|&Nom de fichier :|Ouvrir|Annuler"));
    // Qt's retranslation leaves the game's own words as they are.
    QCOMPARE(files->windowTitle(), QStringLiteral("Ouvrir un plateau"));
    QCOMPARE(files->nameFilters().first(), QStringLiteral("Parties de Tesk (*.tesk)"));
    // Looked at again now that those events have run: a late retranslation must not undo the
    // captions of the other windows either.
    QCOMPARE(count->windowTitle(), QStringLiteral("Compter les solutions"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Éditeur de plateau"));

    // The way back is tested on the same open windows, so each has to follow more than one switch.
    w.triggerItem(QStringLiteral("Anglais1"));
    QCOMPARE(label(count, "CountPosition"), QStringLiteral("Board: Circle, 0 of 12 pieces placed"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Board editor"));
    QTRY_COMPARE(qtWords(), QStringLiteral("Look in:|File &name:|Open|Cancel"));
    // The dialog is closed before the editor that holds it. The count and solutions windows are
    // children of the main window and go with it.
    files->reject();
    editor->reject();
}

// The class has its Q_OBJECT in a .cpp file, so moc's output has to be included after it, or the
// program won't link.
QTEST_MAIN(LanguageSwitch)
#include "language.moc"
