#!/usr/bin/python3
# Makes the workbook fixtures of this folder with other programs' writers.
# Run once by hand (Debian: python3-openpyxl, python3-xlsxwriter); the files
# it writes are kept as test data, so the tests never need these writers.
import datetime
import openpyxl
import xlsxwriter

HEADERS = ["Item ID", "Description", "Supply Price", "Supply Date", "Stock", "Class", "Markup", "Tax",
           "Commission", "Supplier Web", "Supplier Phone", "Supplier Comments", "Supplier ID"]
DAY = datetime.date(2024, 3, 5)


def openpyxl_items():
    # openpyxl's defaults: text as inline strings, the worksheet named by an
    # absolute target, formulas saved without a result, "#N/A" as an error.
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Items"
    sheet.append(HEADERS)
    sheet.append([1001, "Espresso double", 0.45, DAY, 40, "Coffee", 200, 7, 1.5,
                  "www.roastery.example", "555-0101", "weekly", "Roastery"])
    sheet.append(["T-77", "Grüner Tee", "=C2*2", DAY, "=E2+1", "Tea", "=G2", "=H2", 0,
                  "www.teehaus.example", "555-0102", "Łódź, ул. Пушкина", "Teehaus"])
    sheet.append(["X-3", "=B2", 2.5, "#N/A", "#N/A", "=F2", 30, 0, 0, None, None, None, "=M2"])
    sheet.append(["END"] * 13)
    sheet["B1"].font = openpyxl.styles.Font(bold=True)
    book.save("openpyxl_items.xlsx")


def openpyxl_rows(count):
    # A long sheet of a shop's items as openpyxl writes it (inline strings,
    # absolute target), half of them items a shop of 100,000 has already.
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.append(HEADERS)
    for r in range(2, count + 2):
        item = "ITEM%06d" % (r * 9) if r % 2 == 0 else "NEW%06d" % r
        sheet.append([item, "Café crème %d" % r, 1.25 + r % 7, DAY, r % 50, "CLASS%d" % (r % 12), 30, 7, 0,
                      "www.example.com", "555-0100", "none", "SUPPLIER%d" % (r % 40)])
    sheet.append(["END"])
    book.save("openpyxl_10000.xlsx")


def xlsxwriter_stream():
    # A streaming writer: xlsxwriter in its constant-memory mode writes each
    # row as it comes, its text as inline strings.
    book = xlsxwriter.Workbook("xlsxwriter_stream.xlsx", {"constant_memory": True})
    sheet = book.add_worksheet()
    date = book.add_format({"num_format": "dd.mm.yyyy"})
    sheet.write_row(0, 0, HEADERS)
    sheet.write_row(1, 0, [2002, "Kaffee groß", 1.2])
    sheet.write_datetime(1, 3, datetime.datetime(2024, 3, 5), date)
    sheet.write_row(1, 4, [12, "Kaffee", 25, 19, 0, "www.roesterei.example", "555-0103", "Öko", "Rösterei"])
    sheet.write_row(2, 0, ["END"] * 13)
    book.close()


def text_files():
    # Text that other programs save under a workbook's name: comma-separated
    # values in Windows-1252 (a spreadsheet program's "CSV" on Windows), a
    # semicolon-separated file and a note.
    rows = [HEADERS,
            ["S001", "Kaffee groß", "1.50", "", "2", "Kaffee", "", "", "", "", "", "", "Rösterei"],
            ["S002", "Crème brûlée €", "2.5", "", "3", "Dessert", "", "", "", "", "", "", "Pâtisserie, Lyon"],
            ["END"] * 13]
    def field(v):
        return '"' + v.replace('"', '""') + '"' if any(c in v for c in ',"\n') else v
    with open("items_cp1252.xls", "wb") as f:
        f.write("".join(",".join(field(v) for v in row) + "\r\n" for row in rows).encode("cp1252"))
    with open("semicolons.xls", "wb") as f:
        f.write("Item;Description;Stock\r\nS001;KAFFEE GROß;2\r\n".encode("cp1252"))
    with open("note.xls", "wb") as f:
        f.write(b"This is a note, not a workbook.\nNOT A WORKBOOK\nTHIRD LINE\n")


def by_hand():
    # Forms that no writer at hand produces, written by hand as some writers
    # lay them out: every relationship target from the package's root, rows
    # and cells without their reference, a rich text with a phonetic guide,
    # an escaped line break, a formula's text, truth and error results, a
    # formula without any result, an ISO date cell and the 1904 date system.
    import zipfile
    ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" ' \
         'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
    rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    parts = {
        "[Content_Types].xml":
            '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
            '<Override PartName="/xl/worksheets/data.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
            '<Override PartName="/xl/strings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
            '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
            '</Types>',
        "_rels/.rels":
            '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="' + rel + 'officeDocument" Target="/xl/workbook.xml"/></Relationships>',
        "xl/_rels/workbook.xml.rels":
            '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId7" Type="' + rel + 'worksheet" Target="/xl/worksheets/data.xml"/>'
            '<Relationship Id="rId8" Type="' + rel + 'sharedStrings" Target="/xl/strings.xml"/>'
            '<Relationship Id="rId9" Type="' + rel + 'styles" Target="/xl/styles.xml"/></Relationships>',
        "xl/workbook.xml":
            '<?xml version="1.0" encoding="UTF-8"?><workbook ' + ns + '><workbookPr date1904="1"/>'
            '<sheets><sheet name="Items" sheetId="1" r:id="rId7"/></sheets></workbook>',
        "xl/strings.xml":
            '<?xml version="1.0" encoding="UTF-8"?><sst ' + ns + ' count="3" uniqueCount="3">'
            '<si><t>Item ID</t></si>'
            '<si><r><rPr><b/></rPr><t>Thị </t></r><r><t>Nguyễn</t></r><rPh sb="0" eb="1"><t>PHONETIC</t></rPh></si>'
            '<si><t>first_x000D__x000A_second</t></si></sst>',
        "xl/styles.xml":
            '<?xml version="1.0" encoding="UTF-8"?><styleSheet ' + ns + '>'
            '<numFmts count="1"><numFmt numFmtId="164" formatCode="d/m/yyyy"/></numFmts>'
            '<cellStyleXfs count="1"><xf numFmtId="0"/></cellStyleXfs>'
            '<cellXfs count="2"><xf numFmtId="0" xfId="0"/><xf numFmtId="164" xfId="0" applyNumberFormat="1"/></cellXfs>'
            '</styleSheet>',
        "xl/worksheets/data.xml":
            '<?xml version="1.0" encoding="UTF-8"?><worksheet ' + ns + '><sheetData>'
            '<row><c t="s"><v>0</v></c></row>'
            '<row><c t="s"><v>1</v></c><c t="s"><v>2</v></c><c s="1"><v>43894</v></c>'
            '<c t="str"><f>"A"&amp;"B"</f><v>AB</v></c><c t="b"><v>1</v></c></row>'
            '<row r="5"><c r="C5" t="e"><f>1/0</f><v>#DIV/0!</v></c><c><f>C5+1</f></c>'
            '<c t="d"><v>2024-03-05T00:00:00</v></c><c t="inlineStr"><is><t xml:space="preserve"> x </t></is></c></row>'
            '</sheetData></worksheet>',
    }
    with zipfile.ZipFile("by_hand.xlsx", "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in parts.items():
            z.writestr(name, text.encode("utf-8"))


def openpyxl_faults():
    # What a shop's own sheet holds besides good rows, as openpyxl writes it:
    # a price that is text and one that is a formula saved without a result,
    # a date that no calendar has, a row without an item number, an item
    # number given twice (in another letter case), a description longer than
    # an item's, an error value, a blank row, and a supplier named with its
    # texts in one row and without them in the next.
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.append(HEADERS)
    sheet.append(["A-1", "Apple pie", "abc", DAY, 5, "Bakery", 30, 7, 0,
                  "www.mill.example", "555-0111", "organic", "Mill"])
    sheet.append(["A-2", "Rye bread", "=1/0", "31/02/2026", 3, "Bakery", 30, 7, 0, None, None, None, "Mill"])
    sheet.append([None, "A row without its number", 2, DAY, 1, "Bakery"])
    sheet.append(["a-1", "Apple pie, large", 2.5, DAY, 6, "Bakery", 30, 7, 0, None, None, None, "Oven"])
    sheet.append(["A-3", "Sourdough loaf with walnuts, figs, sea salt, rosemary and a crust baked twice", 4,
                  DAY, 2, "Bakery", 30, 7, 0, None, None, None, "Mill"])
    sheet.append(["A-4", "Scone", 1.2, DAY, "#N/A", "Bakery", 30, 7, 0, None, None, None, "Mill"])
    sheet.append([])
    sheet.append(["A-5", "Muffin", 1.1, DAY, 4, "Bakery", 30, 7, 0, None, None, None, None])
    sheet.append(["END"] * 13)
    book.save("openpyxl_faults.xlsx")


def libreoffice_errors():
    # LibreOffice Calc (Debian's libreoffice-calc-nogui, run headless) keeps a
    # formula's error with the cell: in .ods as the text the cell shows,
    # marked as an error; in .xlsx as an error result. The sheet comes in as
    # comma-separated text, whose formulas LibreOffice calculates, and is
    # saved in both forms: errors in the price, stock, description and item
    # number columns, a run of blank rows and blank cells (which .ods writes
    # as one repeated row and one repeated cell) before later errors.
    import csv, os, shutil, subprocess, tempfile
    rows = [HEADERS,
            ["L-1", "Lemonade", "=1/0", "2024-03-05", 5, "Drinks", 30, 7, 0, "", "", "", "Press"],
            ["L-2", "Iced tea", 1.5, "2024-03-05", "=SQRT(-1)", "Drinks", 30, 7, 0, "", "", "", "Press"],
            ["L-3", "=NA()", 2, "2024-03-05", 4, "Drinks", 30, 7, 0, "", "", "", "Press"],
            ["=1/0", "A row whose number is an error", 2, "2024-03-05", 1, "Drinks"],
            [], [], [],
            ["L-4", "Bun", "", "", "=1/0", "Bakery", 30, 7, 0, "", "", "", "Mill"],
            ["L-5", "Scone", "=\"a\"+1", "2024-03-05", 3, "Bakery", 30, 7, 0, "", "", "", "Mill"],
            ["END"] * 13]
    folder = tempfile.mkdtemp()
    with open(os.path.join(folder, "libreoffice_errors.csv"), "w", newline="", encoding="utf-8") as f:
        csv.writer(f).writerows(rows)
    for form in ("ods", "xlsx"):
        subprocess.run(["soffice", "--headless", "--convert-to", form, "--outdir", ".",
                        os.path.join(folder, "libreoffice_errors.csv")], check=True)
    shutil.rmtree(folder)


openpyxl_items()
openpyxl_faults()
openpyxl_rows(10000)
by_hand()
xlsxwriter_stream()
text_files()
