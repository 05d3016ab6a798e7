#!/usr/bin/python3
# Reads the reports the report tests wrote back with openpyxl and checks their layout, formats,
# page and window settings and texts; in files named *.fixture.xlsx also the values of the test
# design as the user sees them. One run for every file: check_report.py FOLDER.
import math
import os
import re
import sys

import openpyxl

# Columns A, B, C of every row, letter for letter (look-alikes included: "Р1", "Н1", "бВ", "Іо",
# "ІУІ" are Cyrillic, "P2", "H|", "C|" Latin).
ROWS = [
    ("Розрахунок червячної передачі", "", ""),
    ("Вихідні данні", "", ""),
    ("Найменування параметра", "Обозн.", "Одиниці"),
    ("Потужність на валу червяка", "\u04201", "кВт"),
    ("Кутова швидкість червяка", "W1", "рад/с"),
    ("Передаточне число передачі", "u1", ""),
    ("Строк служби передачі", "Lh", "год."),
    ("Режим навантаження", "", ""),
    ("Передача", "", ""),
    ("Можливі короткочасні перевантаження", "", "%|"),
    ("Коефіцієнт діаметра червяка", "q1", ""),
    ("КПД передачі", "кпд", ""),
    ("Розраховані значення", "", ""),
    ("Найменування параметра", "Обозн.", "Одиниці"),
    ("Число заходів червяка", "Z1", ""),
    ("Число зубців червячного колеса", "Z2", ""),
    ("Потужність на веденому валу", "P2", "кВт"),
    ("Кутова швидкість веденого валу", "W2", "рад/с"),
    ("Обертові моменти на ведучому валу", "T1", "Нм"),
    ("Обертові моменти на веденому валу", "T2", "Нм"),
    ("Макс. обертовий момент під час короткочасн. перевантажень до", "T2max", "Нм"),
    ("Швидкість ковзання в зачепленні", "Vs", "м/с"),
    ("Матеріал червяка", "", ""),
    ("- термообробка", "", ""),
    ("- твердість", "\u041d1", "HRC"),
    ("Матеріал вінця червячного колеса", "", ""),
    ("- спосіб відливання", "", ""),
    ("- границя міцності", "\u0431\u0412", "МПа"),
    ("- границя текучесті:", "бт", "МПа"),
    ("", "[б]но", "МПа"),
    ("", "[б]fо", "МПа"),
    ("", "[б]нmax", "МПа"),
    ("", "[б]fmax", "МПа"),
    ("Матеріал червячного колеса", "", ""),
    ("Допустиме контактне напруження", "[б]н", "МПа"),
    ("Допустиме напруження на згин", "[б]f", "МПа"),
    ("Міжосьова відстань червячної передачі", "aw", "мм"),
    ("Модуль червячної передачі", "m|", "мм"),
    ("Коефіцієнт зсуву інструмента при нарізанні зубців", "x|", ""),
    ("Ділильні діаметри:", "", ""),
    ("- червяка", "d1", "мм"),
    ("- червячного колеса", "d2", "мм"),
    ("Діаметри вершин:", "", ""),
    ("- витків червяка", "da1", "мм"),
    ("- зубців колеса", "da2", "мм"),
    ("Діаметри впадин:", "", ""),
    ("- витків червяка", "df1", "мм"),
    ("- зубців колеса", "df2", "мм"),
    ("Ширина вінця червячного колеса", "b2", "мм"),
    ("Довжина нарізувальної частини червяка", "b1", "мм"),
    ("Висота головки витка червяка та зубця", "ha", "мм"),
    ("Висота ніжки витка червяка та зубця", "hf", "мм"),
    ("Висота витка та зубця", "h|", "мм"),
    ("Розрахункова товщина витка", "s|", "мм"),
    ("Ділильний кут підйому лінії витка червяка", "y|", "град"),
    ("Колова сила на колесі і осьова на червяку", "Ft2=Fa1", "\u0048|"),
    ("Колова сила на червяку і осьова на колесі", "Ft1=Fa2", "\u0048|"),
    ("Розрахунковий ККД передачі", "кпд", ""),
    ("Радиальна сила на червяку і колесі", "Fr1=Fr2", "\u0048|"),
    ("Колова швидкість колеса", "V2", "м/с"),
    ("Розрахункове контактне напруження", "бн", "МПа"),
    ("Розрахункова контакта міцність", "бнmax", "МПа"),
    ("Втомна міцність зубців при згині", "бf", "МПа"),
    ("Рівнодійна радиальноїта колової сил на червяк", "F|", "\u0048|"),
    ("Осьовий момент інерції перерізу червяка", "\u0406\u043e", "мм⁴"),
    ("Розрахункова стрілка прогину червяка", "y|", "мм"),
    ("Допустима стрілка прогину", "\u0406\u0423\u0406", "мм"),
    ("Температура мастила", "tm", "\u0043|"),
]

TEXT_ROWS = {8, 9, 23, 24, 26, 27, 34}
EMPTY_VALUE_ROWS = {40, 43, 46}

# Column D of the test design (ReportTest.cpp, FullDesign) as the program's number text shows it.
FIXTURE_VALUES = {
    4: "10", 5: "300", 6: "25", 7: "20000", 8: "легкий", 9: "нереверсивна", 10: "150",
    11: "13", 12: "0,82", 15: "2", 16: "50", 17: "8,2", 18: "12", 19: "33,333",
    20: "683,333", 21: "1025", 22: "9,865", 23: "Сталь 40Х", 24: "нормализация", 25: "51",
    26: "Бр010Ф1", 27: "у кокіль", 28: "275", 29: "200", 30: "198", 31: "72", 32: "800",
    33: "160", 34: "безоловяна бронза", 35: "207,504", 36: "69,48", 37: "160", 38: "5",
    39: "-0,438", 41: "65", 42: "250", 44: "75", 45: "265", 47: "53", 48: "243", 49: "56,8",
    50: "70", 51: "5", 52: "6", 53: "11", 54: "7,854", 55: "8,755", 56: "5466,664",
    57: "1025,631", 58: "0,797", 59: "1989,703", 60: "1,5", 61: "206,47", 62: "252,873",
    63: "20,75", 64: "2238,49", 65: "387323,08", 66: "0,005", 67: "0,05", 68: "296,585",
}

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def shown(value, number_format):
    """The text a spreadsheet shows for a number in one of the report's formats, with the comma."""
    m = re.fullmatch(r"0(?:\.(0+))?", number_format)
    if m:
        decimals = len(m.group(1) or "")
        text = f"{value:.{decimals}f}"
    else:
        m = re.fullmatch(r"0(?:\.(0+))?E-0", number_format)
        if not m:
            return f"<format {number_format!r}>"
        decimals = len(m.group(1) or "")
        exponent = math.floor(math.log10(abs(value))) if value != 0 else 0
        mantissa = value / 10**exponent
        text = f"{mantissa:.{decimals}f}E{exponent}"
    return text.replace(".", ",")


def check_checks_sheet(ws):
    """The second sheet: title, headings, one row per check with the conclusion in green or red."""
    if ws is None:
        return
    check(ws.title == "Перевірки", f"second sheet's name {ws.title!r}")
    check(ws["A1"].value == "Перевірки проекту", f"checks title {ws['A1'].value!r}")
    headings = [ws[f"{col}2"].value for col in "ABCD"]
    check(headings == ["Перевірка", "Значення", "Межа", "Висновок"], f"checks headings {headings}")
    names = ["Ширина вінця колеса", "Число зубців колеса", "Коефіцієнт діаметра черв'яка",
             "Відхилення передаточного числа", "Коефіцієнт зсуву", "ККД за кутом тертя",
             "Самогальмування", "Матеріал вінця за фактичною швидкістю ковзання"]
    got = [ws[f"A{r}"].value for r in range(3, ws.max_row + 1)]
    # A heat balance that fails adds its remedies as one more row.
    check(got in (names, names + ["Тепловий баланс"]), f"check names {got}")
    for r in range(3, ws.max_row + 1):
        d = ws[f"D{r}"]
        text = d.value or ""
        colour = d.font.color.rgb if d.font.color is not None else None
        fails = text.startswith("не виконується")
        check(colour == ("FFC00000" if fails else "FF008000"), f"D{r} colour {colour} for {text[:30]!r}")
        check(d.alignment.wrap_text, f"D{r} wraps")
        for col in "ABCD":
            styles = [x.style for x in (ws[f"{col}{r}"].border.left, ws[f"{col}{r}"].border.right)]
            check(styles == ["thin"] * 2, f"{col}{r} of the checks has a border")


def check_report(path, fixture):
    """What does not hold in one written report."""
    failures.clear()
    wb = openpyxl.load_workbook(path)
    check(len(wb.worksheets) == 2, "two sheets: the calculation and the checks")
    check(wb.active is wb.worksheets[0], "the calculation is the sheet shown")
    check_checks_sheet(wb.worksheets[1] if len(wb.worksheets) > 1 else None)
    ws = wb.worksheets[0]
    check(ws.max_row == 68 and ws.max_column == 4, f"68 rows x 4 columns, got {ws.max_row}x{ws.max_column}")

    for col, width in zip("ABCD", (60, 10, 10, 15)):
        got = ws.column_dimensions[col].width
        check(got is not None and abs(got - width) < 1, f"width of {col}: {got}")

    merges = sorted(str(r) for r in ws.merged_cells.ranges)
    check(merges == ["A13:D13", "A1:D1", "A2:D2"], f"merged ranges {merges}")

    for r, (a, b, c) in enumerate(ROWS, start=1):
        for col, text in zip("ABC", (a, b, c)):
            cell = ws[f"{col}{r}"]
            if text:
                check(cell.value == text, f"{col}{r}: {cell.value!r} != {text!r}")
            else:
                check(cell.value is None, f"{col}{r} should be empty: {cell.value!r}")

    # Fonts
    def font_is(ref, bold, size, name=None):
        f = ws[ref].font
        check(bool(f.b) == bold, f"{ref} bold {f.b}")
        check(f.sz == size, f"{ref} size {f.sz} != {size}")
        if name:
            check(f.name == name, f"{ref} font {f.name}")

    font_is("A1", True, 18, "Courier New")
    default_name = ws["A4"].font.name
    for ref in ("A2", "A13"):
        font_is(ref, True, 14, default_name)
    for r in (3, 14):
        for col in "ABCD":
            font_is(f"{col}{r}", True, 12, default_name)
    for r in list(range(4, 13)) + list(range(15, 69)):
        for col in "ABCD":
            font_is(f"{col}{r}", False, 11, default_name)

    # Alignment
    # The merged rows show their first cell only; a reader gives the others no format.
    for r, cols in ((1, "A"), (2, "A"), (13, "A"), (3, "ABCD"), (14, "ABCD")):
        for col in cols:
            check(ws[f"{col}{r}"].alignment.horizontal == "center", f"{col}{r} centred")
    for r in list(range(4, 13)) + list(range(15, 69)):
        check(ws[f"A{r}"].alignment.horizontal in (None, "general"), f"A{r} default alignment")
        for col in "BC":
            check(ws[f"{col}{r}"].alignment.horizontal == "center", f"{col}{r} centred")
        check(ws[f"D{r}"].alignment.horizontal == "left", f"D{r} left")

    # Borders: thin all round inside A3:D12 and A14:D68, none in rows 1, 2, 13
    for r in range(1, 69):
        for col in "ABCD":
            border = ws[f"{col}{r}"].border
            styles = [s.style for s in (border.left, border.right, border.top, border.bottom)]
            if r in (1, 2, 13):
                check(styles == [None] * 4, f"{col}{r} no border {styles}")
            else:
                check(styles == ["thin"] * 4, f"{col}{r} thin border {styles}")

    # Column D: texts, numbers, empty cells
    for r in list(range(4, 13)) + list(range(15, 69)):
        value = ws[f"D{r}"].value
        if r in TEXT_ROWS:
            check(isinstance(value, str), f"D{r} is a text: {value!r}")
        elif r in EMPTY_VALUE_ROWS:
            check(value is None, f"D{r} empty: {value!r}")
        else:
            check(isinstance(value, (int, float)) and not isinstance(value, bool),
                  f"D{r} is a number: {value!r}")
    for r in (3, 14):
        check(ws[f"D{r}"].value == "Значення", f"D{r} heading")

    if fixture:
        for r, expected in FIXTURE_VALUES.items():
            cell = ws[f"D{r}"]
            got = cell.value if isinstance(cell.value, str) else shown(cell.value, cell.number_format)
            check(got == expected, f"D{r} shows {got!r}, expected {expected!r} ({cell.number_format})")

    # Page
    m = ws.page_margins
    for side in ("left", "right", "top", "bottom"):
        check(abs(getattr(m, side) - 0.44) < 1e-9, f"{side} margin {getattr(m, side)}")
    check(ws.page_setup.orientation != "landscape", f"orientation {ws.page_setup.orientation}")
    check(ws.page_setup.fitToWidth in (None, 1) and ws.page_setup.fitToHeight == 0
          and ws.sheet_properties.pageSetUpPr.fitToPage, "fitted to the page's width")
    check(ws.print_title_rows == "$3:$3", f"repeated rows {ws.print_title_rows}")
    area = ws.print_area
    areas = area if isinstance(area, list) else str(area).split(",")
    check([a.split("!")[-1] for a in areas] == ["$A$1:$D$68"], f"print area {area}")

    # Window
    view = ws.sheet_view
    check(view.showGridLines is False, f"gridlines {view.showGridLines}")
    check(view.view == "pageBreakPreview", f"view {view.view}")
    check(view.zoomScale == 120, f"zoom {view.zoomScale}")
    check(view.zoomScaleSheetLayoutView == 120, f"page-break zoom {view.zoomScaleSheetLayoutView}")
    selection = view.selection[0] if view.selection else None
    check(selection is None or (selection.activeCell in (None, "A1") and selection.sqref in (None, "A1")),
          f"selection {selection}")

    return list(failures)


def main():
    folder = sys.argv[1]
    names = sorted(n for n in os.listdir(folder) if n.endswith(".xlsx")) if os.path.isdir(folder) else []
    if not names:
        print(f"no reports to read in {folder}: no report test ran")
        return 77  # skipped
    failed = 0
    for name in names:
        found = check_report(os.path.join(folder, name), name.endswith(".fixture.xlsx"))
        print(f"{name}: {'ok' if not found else 'FAILED'}")
        for f in found:
            print(f"    {f}")
        failed += bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
