// The calculation note as a QTextDocument, printed page by page into a PDF and written as ODF.
//
// Page: A4, text field 25 mm from the left edge (binding), 10 mm from the right, 20 mm from the
// top and the bottom; the page number in the upper right corner (DSTU 3008, GOST 2.105).
#include "NoteWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QHashFunctions>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextLayout>
#include <QTextTable>
#include <QTextTableFormat>
#include <memory>

#include "calc/AtomicFile.h"
#include "calc/PdfCreationDate.h"
#include "note/OdfPackage.h"

namespace tarnelo::note {
namespace {

using report::BlockKind;
using report::CalculationNote;
using report::NoteBlock;
using report::Runs;
using report::Script;

constexpr double kPageWidthMm = 210, kPageHeightMm = 297;
constexpr double kLeftMm = 25, kRightMm = 10, kTopMm = 20, kBottomMm = 20;
constexpr double kIndentMm = 12.5;  // paragraph indent
constexpr const char* kFontFamily = "DejaVu Serif";
constexpr double kBodyPoints = 13;
// Lengths in text formats are pixels of 96 per inch, on every device (ODF writes them as points).
constexpr double kFormatPxPerMm = 96 / 25.4;
// A block property: the block is not to end a page (a heading, the words before a formula).
constexpr int kKeepWithNext = QTextFormat::UserProperty + 1;

QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Builds the document; lengths in pixels of `pxPerMm` (the device the document is laid out for).
class DocumentBuilder {
public:
    DocumentBuilder(QTextDocument& doc, double pxPerMm, bool forOdf)
        : doc_(doc), cursor_(&doc), px_(pxPerMm), forOdf_(forOdf) {
        QFont font(kFontFamily);
        font.setPointSizeF(kBodyPoints);
        doc_.setDefaultFont(font);
        doc_.setDocumentMargin(0);
    }

    void Build(const CalculationNote& note) {
        Block(Qt::AlignHCenter, 0, 0, 0);
        Text(note.title, 16, true);
        Block(Qt::AlignHCenter, 0, 2, 0);
        Text(note.subtitle, 14, false);
        if (!note.signature.empty()) {
            Block(Qt::AlignHCenter, 0, 4, 2);
            Text(note.signature, kBodyPoints, false);
        }
        for (const report::NoteSection& section : note.sections) {
            // Headings: with the paragraph indent, bold, no full stop; the list of sources
            // centred (GOST 2.105).
            if (section.number.empty()) {
                Block(Qt::AlignHCenter, 0, 8, 3, 0, true);
            } else {
                Block(Qt::AlignLeft, kIndentMm, 8, 3, 0, true);
            }
            Text((section.number.empty() ? "" : section.number + " ") + section.title, 13, true);
            for (const NoteBlock& block : section.blocks) Add(block);
        }
    }

private:
    double Px(double mm) const { return mm * px_; }

    void Block(Qt::Alignment align, double indentMm, double beforeMm, double afterMm,
               double leftMm = 0, bool keepWithNext = false) {
        QTextBlockFormat format;
        if (keepWithNext) {
            format.setProperty(kKeepWithNext, true);
            // ODF: the writer names it "keep-together", which the package turns into keeping the
            // paragraph with the next one. Not in a laid-out document: there it stops wrapping.
            if (forOdf_) format.setNonBreakableLines(true);
        }
        format.setAlignment(align);
        format.setTextIndent(Px(indentMm));
        format.setLeftMargin(Px(leftMm));
        format.setTopMargin(Px(beforeMm));
        format.setBottomMargin(Px(afterMm));
        format.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        if (first_) {
            cursor_.setBlockFormat(format);
            first_ = false;
        } else {
            cursor_.insertBlock(format);
        }
    }

    void Text(const std::string& text, double points, bool bold) {
        QTextCharFormat format;
        format.setFontFamilies({QString::fromLatin1(kFontFamily)});
        format.setFontPointSize(points);
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        cursor_.insertText(Q(text), format);
    }

    void Insert(const Runs& runs, bool bold = false, bool italic = false) {
        for (const report::Run& run : runs) {
            QTextCharFormat format;
            format.setFontFamilies({QString::fromLatin1(kFontFamily)});
            format.setFontPointSize(kBodyPoints);
            format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(italic);
            if (run.script == Script::Sub)
                format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            if (run.script == Script::Super)
                format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            cursor_.insertText(Q(run.text), format);
        }
    }

    void Add(const NoteBlock& block) {
        switch (block.kind) {
            case BlockKind::Paragraph:
                Block(Qt::AlignJustify, kIndentMm, 1, 0, 0, block.keepWithNext);
                Insert(block.runs);
                break;
            case BlockKind::Formula:
                Block(Qt::AlignHCenter, 0, 0.5, 1.5);
                Insert(block.runs);
                break;
            case BlockKind::Verdict:
                Block(Qt::AlignJustify, kIndentMm, 1, 2);
                Insert(block.runs, false, true);
                break;
            case BlockKind::Table:
                AddTable(block);
                break;
        }
    }

    void AddTable(const NoteBlock& block) {
        if (block.rows.empty()) return;
        const int columns = static_cast<int>(block.rows.front().size());
        QTextTableFormat format;
        format.setCellPadding(Px(1));
        format.setCellSpacing(0);
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setTopMargin(Px(1));
        format.setBottomMargin(Px(2));
        const double widths[] = {40, 21, 15, 24};
        QList<QTextLength> constraints;
        for (int c = 0; c < columns; ++c) {
            constraints << QTextLength(QTextLength::PercentageLength, c < 4 ? widths[c] : 10);
        }
        format.setColumnWidthConstraints(constraints);
        QTextTable* table =
            cursor_.insertTable(static_cast<int>(block.rows.size()), columns, format);
        for (int r = 0; r < static_cast<int>(block.rows.size()); ++r) {
            for (int c = 0; c < columns && c < static_cast<int>(block.rows[r].size()); ++c) {
                QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
                QTextBlockFormat cellFormat;
                cellFormat.setAlignment(c == 0 && r > 0 ? Qt::AlignLeft : Qt::AlignHCenter);
                cell.setBlockFormat(cellFormat);
                QTextCursor saved = cursor_;
                cursor_ = cell;
                Insert(block.rows[r][c], r == 0);
                cursor_ = saved;
            }
        }
        cursor_.movePosition(QTextCursor::End);
    }

    QTextDocument& doc_;
    QTextCursor cursor_;
    double px_;
    bool forOdf_;
    bool first_ = true;
};

// The page of a height on the paginated document.
int PageOf(double y, double pageHeight) {
    return static_cast<int>(y / pageHeight);
}

// Moves each run of blocks that must stay with the next one to the next page when the page would
// end after it: a heading or the words of a formula never stand alone at the foot of a page.
void KeepWithNext(QTextDocument& doc) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const double pageHeight = doc.pageSize().height();
    layout->documentSize();  // the whole document laid out first
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (!next.isValid()) break;
        if (!block.blockFormat().boolProperty(kKeepWithNext)) continue;
        // The lines carry their place on the pages: a line that did not fit went down to the
        // next one, the block's box did not.
        const QTextLayout* here = block.layout();
        const QTextLayout* there = next.layout();
        if (!here || !there || here->lineCount() == 0 || there->lineCount() == 0) continue;
        layout->blockBoundingRect(next);  // lays the document out as far as the next block
        // A line moved to a new page starts a hair above its top (fixed-point rounding).
        const double lastLine = here->position().y() + here->lineAt(here->lineCount() - 1).y() + 1;
        const double nextLine = there->position().y() + there->lineAt(0).y() + 1;
        if (PageOf(lastLine, pageHeight) == PageOf(nextLine, pageHeight)) continue;
        QTextBlock first = block;
        while (first.previous().isValid() &&
               first.previous().blockFormat().boolProperty(kKeepWithNext) &&
               first.previous().blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto) {
            first = first.previous();
        }
        // Nothing to gain at the top of the document or of a page already.
        if (first == doc.begin() ||
            first.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto)
            continue;
        QTextBlockFormat format = first.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).setBlockFormat(format);
        block = first;
    }
    // The layout to the end again (a changed block lays out lazily): the pages and their count.
    layout->blockBoundingRect(doc.lastBlock());
    layout->documentSize();
}

}  // namespace

std::string NotePdf(const CalculationNote& note, std::time_t created) {
    // Qt's PDF engine writes the embedded fonts in the order of a hash, which a random seed
    // changes on every run: the same note gave other bytes each time. A fixed seed for the
    // hashes made from here on (the engine's among them).
    QHashSeed::setDeterministicGlobalSeed();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Tarnelo"));
        writer.setTitle(QStringLiteral("Пояснювальна записка"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        // The document is laid out in pixels of 96 per inch, as it is for the ODT, and the
        // painter scales them to the writer's resolution.
        const double px = kFormatPxPerMm;
        QTextDocument doc;
        DocumentBuilder(doc, px, false).Build(note);
        const QSizeF body((kPageWidthMm - kLeftMm - kRightMm) * px,
                          (kPageHeightMm - kTopMm - kBottomMm) * px);
        doc.setPageSize(body);
        KeepWithNext(doc);

        QPainter painter(&writer);
        const double scale = writer.resolution() / 96.0;
        painter.scale(scale, scale);
        QFont numberFont(QString::fromLatin1(kFontFamily));
        numberFont.setPixelSize(
            static_cast<int>(kBodyPoints * 96 / 72));  // scaled as the body text
        const int pages = doc.pageCount();
        for (int page = 0; page < pages; ++page) {
            if (page > 0) writer.newPage();
            painter.save();
            painter.translate(kLeftMm * px, kTopMm * px - page * body.height());
            // A pixel in from both page edges: a line moved to the next page starts a hair
            // above its top and would be drawn, clipped but there for text search, on this one.
            doc.drawContents(&painter,
                             QRectF(0, page * body.height() + 1, body.width(), body.height() - 2));
            painter.restore();
            // The page number, without a full stop, in the upper right corner.
            painter.setFont(numberFont);
            const QRectF numberBox((kPageWidthMm - kRightMm - 30) * px, 8 * px, 30 * px, 8 * px);
            painter.drawText(numberBox, Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(page + 1));
        }
    }
    const QByteArray& bytes = buffer.data();
    // QPdfWriter dates the file with the local time of now.
    return WithPdfCreationDate(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                               created);
}

std::string NoteOdt(const CalculationNote& note) {
    QTextDocument doc;
    DocumentBuilder(doc, kFormatPxPerMm, true).Build(note);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&doc))
        throw std::runtime_error("Не вдалося скласти пояснювальну записку у форматі ODT.");
    const QByteArray& bytes = buffer.data();
    // Qt writes the text only; the page (A4, margins, the number in the header) goes in styles.xml.
    return WithPageStyle(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                         kFontFamily);
}

std::filesystem::path OdtBeside(const std::filesystem::path& pdf) {
    std::filesystem::path odt = pdf;
    odt.replace_extension(".odt");
    return odt;
}

void WriteNote(const CalculationNote& note, const std::filesystem::path& pdf,
               const std::filesystem::path& odt, std::time_t created) {
    WriteFileAtomically(pdf, NotePdf(note, created));
    WriteFileAtomically(odt, NoteOdt(note));
}

std::filesystem::path CreateNote(const CalculationNote& note, const std::filesystem::path& folder,
                                 std::time_t created) {
    const NumberedName series{folder, "Пояснювальна записка", {".pdf", ".odt"}, 999};
    const std::string odt = NoteOdt(note);
    PendingFile done(series.At(1));
    done.Write(NotePdf(note, created));
    const int number = series.Commit(done);
    if (number == 0) throw FileWriteError(series.At(series.limit + 1), "у теці забагато пояснювальних записок");
    WriteFileAtomically(series.At(number, 1), odt);
    return series.At(number);
}

}  // namespace tarnelo::note
