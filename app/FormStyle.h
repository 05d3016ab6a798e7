// The look shared by all tabs: group boxes, description, symbol and value labels, input fields.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <string_view>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tarnelo::app {

// The unit after a stress on the tabs.
inline constexpr std::string_view kMpa = "(МПа)";

inline QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The bold face of captions, symbols, values and fields at a pixel size.
QFont FormFont(int pixelSize);
// The application's usual face, for what sits in a group box without being a caption.
QFont PlainFont();
// Group box with a green bold caption; its children set their own font and colour.
QGroupBox* MakeGroup(std::string_view caption, QWidget* parent = nullptr);
// Bold black description text ("Потужність на валу черв'яка "), wrapped to its column.
QLabel* MakeDescription(std::string_view text, QWidget* parent = nullptr);
// A marked symbol ("[σ]_{H0}", see calc/Quantities.h) as rich text with sub- and superscripts.
QString SymbolHtml(std::string_view marked);
// Navy bold symbol, marked ("T_{1} ="), shown with its sub- and superscripts; its hint says more.
QLabel* MakeSymbol(std::string_view text, std::string_view hint, QWidget* parent = nullptr);
// Maroon bold value label, "---" until a step writes it; its hint is the unit.
QLabel* MakeValue(std::string_view name, std::string_view hint, QWidget* parent = nullptr);
// Bold verdict sentence of a check, red until a check has said it holds.
QLabel* MakeConclusion(std::string_view name, QWidget* parent = nullptr);
// Keeps the room of the longest of the label's sentences, shown or hidden.
void ReserveSentences(QLabel* label, const QStringList& sentences);
// Green for a condition that holds, red for one that fails.
void SetVerdictColour(QLabel* label, bool holds);
// Maroon bold input field (narrow, for a number) and editable drop-down list.
QLineEdit* MakeEdit(std::string_view name, std::string_view hint, QWidget* parent = nullptr);
QComboBox* MakeCombo(std::string_view name, QWidget* parent = nullptr);
// Widens a list's box (up to a limit) and its open list to its longest item; never narrows.
void FitComboToItems(QComboBox* combo);
// Command button with a hand cursor.
QPushButton* MakeButton(std::string_view name, std::string_view caption, QWidget* parent = nullptr);

}  // namespace tarnelo::app
