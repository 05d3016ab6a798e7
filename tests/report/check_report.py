#!/usr/bin/python3
# Reads the reports the report tests wrote back with openpyxl and checks their layout, formats,
# page and window settings and texts; in files named *.fixture.xlsx also the values of the test
# design as the user sees them. One run for every file: check_report.py FOLDER.
import math
import os
import re
import sys

import openpyxl

# Columns A, B, C of every row and the kind of column D, as the report's table of rows gives
# them: rows.tsv, written beside the reports by the report tests.
ROWS = []
TEXT_ROWS = set()
EMPTY_VALUE_ROWS = set()


def read_rows(folder):
    ROWS.clear()
    TEXT_ROWS.clear()
    EMPTY_VALUE_ROWS.clear()
    with open(os.path.join(folder, "rows.tsv"), encoding="utf-8") as f:
        for number, line in enumerate(f.read().splitlines(), start=1):
            name, symbol, unit, value = line.split("\t")
            ROWS.append((name, symbol, unit))
            if value == "text":
                TEXT_ROWS.add(number)
            elif value == "none":
                EMPTY_VALUE_ROWS.add(number)


# Column D of the test design (ReportTest.cpp, FullDesign) as the program's number text shows it.
FIXTURE_VALUES = {
    4: "10", 5: "300", 6: "25", 7: "20000", 8: "легкий", 9: "нереверсивна", 10: "150",
    11: "13", 12: "0,82", 15: "2", 16: "50", 17: "8,2", 18: "12", 19: "33,333",
    20: "683,333", 21: "1025", 22: "9,865", 23: "Сталь 40Х", 24: "нормалізація", 25: "51",
    26: "БрО10Ф1", 27: "у кокіль", 28: "275", 29: "200", 30: "198", 31: "72", 32: "800",
    33: "160", 34: "безолов'яна бронза", 35: "207,504", 36: "69,48", 37: "160", 38: "5",
    39: "−0,438", 40: "65", 41: "250", 42: "75", 43: "265", 44: "53", 45: "243", 46: "56,8",
    47: "70", 48: "5", 49: "6", 50: "11", 51: "7,854", 52: "8,755", 53: "5466,664",
    54: "1025,631", 55: "0,797", 56: "1989,703", 57: "1,5", 58: "206,47", 59: "252,873",
    60: "20,75", 61: "2238,49", 62: "387323,08", 63: "0,005", 64: "0,05", 65: "296,585",
}

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def shown(value, number_format):
    """The text a spreadsheet shows for a number in one of the report's formats, with the comma."""
    # A negative value's part writes the minus sign itself and shows the magnitude.
    m = re.fullmatch(r'(.+);"−"\1', number_format)
    if m and value < 0:
        return "−" + shown(-value, m.group(1))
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
    check(ws["A1"].value == "Перевірки проєкту", f"checks title {ws['A1'].value!r}")
    headings = [ws[f"{col}2"].value for col in "ABCD"]
    check(headings == ["Перевірка", "Значення", "Межа", "Висновок"], f"checks headings {headings}")
    names = ["Ширина вінця колеса", "Число зубців колеса", "Коефіцієнт діаметра черв'яка",
             "Відхилення передаточного числа", "Коефіцієнт зміщення", "ККД за кутом тертя",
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
    n = len(ROWS)
    check(ws.max_row == n and ws.max_column == 4, f"{n} rows x 4 columns, got {ws.max_row}x{ws.max_column}")

    for col, width in zip("ABCD", (60, 13, 10, 15)):
        got = ws.column_dimensions[col].width
        check(got is not None and abs(got - width) < 1, f"width of {col}: {got}")

    merges = sorted(str(r) for r in ws.merged_cells.ranges)
    check(merges == ["A13:D13", "A1:D1", "A2:D2"], f"merged ranges {merges}")

    for r, (a, b, c) in enumerate(ROWS, start=1):
        for col, text in zip("ABC", (a, b, c)):
            cell = ws[f"{col}{r}"]
            if (a, col) == ("Твердість витків черв'яка", "C"):
                # The worm's hardness takes its unit from its treatment: HB or HRC.
                check(cell.value in ("HB", "HRC"), f"{col}{r}: {cell.value!r} is no hardness unit")
            elif text:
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
    for r in list(range(4, 13)) + list(range(15, n + 1)):
        for col in "ABCD":
            font_is(f"{col}{r}", False, 11, default_name)

    # Alignment
    # The merged rows show their first cell only; a reader gives the others no format.
    for r, cols in ((1, "A"), (2, "A"), (13, "A"), (3, "ABCD"), (14, "ABCD")):
        for col in cols:
            check(ws[f"{col}{r}"].alignment.horizontal == "center", f"{col}{r} centred")
    for r in list(range(4, 13)) + list(range(15, n + 1)):
        check(ws[f"A{r}"].alignment.horizontal in (None, "general"), f"A{r} default alignment")
        for col in "BC":
            check(ws[f"{col}{r}"].alignment.horizontal == "center", f"{col}{r} centred")
        check(ws[f"D{r}"].alignment.horizontal == "left", f"D{r} left")

    # Borders: thin all round inside A3:D12 and A14:D{n}, none in rows 1, 2, 13
    for r in range(1, n + 1):
        for col in "ABCD":
            border = ws[f"{col}{r}"].border
            styles = [s.style for s in (border.left, border.right, border.top, border.bottom)]
            if r in (1, 2, 13):
                check(styles == [None] * 4, f"{col}{r} no border {styles}")
            else:
                check(styles == ["thin"] * 4, f"{col}{r} thin border {styles}")

    # Column D: texts, numbers, empty cells
    for r in list(range(4, 13)) + list(range(15, n + 1)):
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
    check([a.split("!")[-1] for a in areas] == [f"$A$1:$D${n}"], f"print area {area}")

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
    read_rows(folder)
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
