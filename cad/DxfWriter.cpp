// DXF R2000 (AC1015) as CAD programs and ezdxf read it: every table record and entity has its
// handle and owner, each dimension has its *D block with the drawn geometry, and hatches carry
// their pattern definition lines scaled and rotated as readers expect.
#include "cad/DxfWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "cad/HatchPattern.h"
#include "cad/TextEncoding.h"

namespace tarnelo::cad {
namespace {

// The text style's name. LibreCAD takes a style's name for the name of its font and knows
// Cyrillic only in its "unicode" font; other readers use the font file the style names.
constexpr const char* kTextStyle = "unicode";

// Collects DXF text, one tag as two CRLF lines. Sections are built in separate buffers and joined
// through Str(), which lets Writer produce them in an order different from that of the file.
class Out {
public:
    void Tag(int code, std::string_view value) {
        char buf[16];
        // The code is right-aligned to three places, "  0" or "100". Even the longest int with its
        // line end fits the buffer.
        int n = std::snprintf(buf, sizeof buf, "%3d\r\n", code);
        s_.append(buf, static_cast<std::size_t>(n));
        s_.append(value);
        s_.append("\r\n");
    }
    void Tag(int code, double v) {
        // Rotations leave residues such as 6e-17 instead of zero; these and negative zero are
        // written as 0.0.
        if (std::fabs(v) < 1e-12) v = 0;
        char buf[32];
        // to_chars gives the shortest text that reads back to the same double and ignores the
        // locale, so a decimal comma cannot slip in. A whole value gains ".0" below: 25 becomes
        // "25.0", while "1e+20" is left alone.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        std::string text(buf, ec == std::errc() ? end : buf);
        if (text.find_first_of(".e") == std::string::npos) text += ".0";
        Tag(code, std::string_view(text));
    }
    // An int handed to Tag would convert to double and come out as "4.0", so integer codes have to
    // go through here.
    void Int(int code, long long v) { Tag(code, std::string_view(std::to_string(v))); }
    // The three coordinates sit ten codes apart: code 11 writes 11, 21 and 31, with z at zero.
    void Point(int code, cad::Point p) {
        Tag(code, p.x);
        Tag(code + 10, p.y);
        Tag(code + 20, 0.0);
    }
    // Names and texts from the drawing must pass through here, because the header declares code
    // page 1251. Plain ASCII constants can go straight to Tag.
    void Text(int code, const std::string& utf8) {
        Tag(code, std::string_view(Utf8ToDxf1251(utf8)));
    }
    std::string& Str() { return s_; }

private:
    std::string s_;
};

std::string Hex(unsigned h) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", h);
    return buf;
}

// Builds the whole file from one drawing. Handles are drawn while the sections are written, and
// dimension blocks are gathered on the way, so the order of calls in Run matters. Neither the
// counter nor the block list is reset, so an object serves a single Run.
class Writer {
public:
    explicit Writer(const Drawing& d) : d_(d) {}

    std::string Run() {
        // Fixed handles of the structure, then one per record and entity.
        blockTable_ = Next();
        // These handles are reserved up front because the sections refer to each other in both
        // directions: entities name modelRecord_ as owner, block records name the layouts, and the
        // layouts name the block records. Starting from 0x20, they run up to 0x27.
        modelRecord_ = Next();
        paperRecord_ = Next();
        rootDict_ = Next();
        groupDict_ = Next();
        layoutDict_ = Next();
        modelLayout_ = Next();
        paperLayout_ = Next();
        styleHandle_ = 0;

        Out tables = Tables();  // assigns the handles of dimension blocks lazily below
        Out entities;
        Out blocks;
        // Hatches first: a reader that fills them solid still shows the outlines drawn over them.
        for (const cad::Entity& e : d_.entities)
            if (std::holds_alternative<HatchShape>(e.shape))
                WriteEntity(entities, e, modelRecord_, blocks);
        for (const cad::Entity& e : d_.entities)
            if (!std::holds_alternative<HatchShape>(e.shape))
                WriteEntity(entities, e, modelRecord_, blocks);
        // Entities in model space stay in the ENTITIES section and reach their block by owner
        // handle, so the two space blocks are written empty here.
        Out blockSection;
        blockSection.Tag(0, "SECTION");
        blockSection.Tag(2, "BLOCKS");
        BlockBegin(blockSection, "*Model_Space", modelRecord_);
        BlockEnd(blockSection, modelRecord_);
        BlockBegin(blockSection, "*Paper_Space", paperRecord_);
        BlockEnd(blockSection, paperRecord_);
        // By now WriteEntity has put a complete block into this buffer for each dimension.
        blockSection.Str() += blocks.Str();
        blockSection.Tag(0, "ENDSEC");

        Out body;
        body.Tag(0, "SECTION");
        body.Tag(2, "CLASSES");
        body.Tag(0, "ENDSEC");
        // Must come after both entity loops, as the block-record table lists the blocks that
        // Dimension registered.
        body.Str() += BlockRecordTableAndClose(tables).Str();
        body.Str() += blockSection.Str();
        body.Tag(0, "SECTION");
        body.Tag(2, "ENTITIES");
        body.Str() += entities.Str();
        body.Tag(0, "ENDSEC");
        body.Str() += Objects().Str();
        body.Tag(0, "EOF");
        // The header comes first in the file but is built last, when next_ has reached its final
        // value for $HANDSEED.
        return Header().Str() + body.Str();
    }

private:
    // The one source of new handles. Counting up without reuse keeps them unique, and 0 stays free
    // to mean "no owner".
    unsigned Next() { return next_++; }

    Out Header() {
        Box ext = Extents(d_);
        // A drawing without entities gets the origin as its extents instead of an empty box.
        if (ext.Empty()) ext.Add(cad::Point{0, 0});
        Out o;
        o.Tag(0, "SECTION");
        o.Tag(2, "HEADER");
        // Writes the variable's name under code 9; the comma expressions below keep each name next
        // to its values.
        auto var = [&](const char* name) { o.Tag(9, name); };
        var("$ACADVER"), o.Tag(1, "AC1015");
        var("$DWGCODEPAGE"), o.Tag(3, "ANSI_1251");
        var("$INSBASE"), o.Point(10, {0, 0});
        var("$EXTMIN"), o.Point(10, {ext.minX, ext.minY});
        var("$EXTMAX"), o.Point(10, {ext.maxX, ext.maxY});
        var("$LIMMIN"), o.Tag(10, 0.0), o.Tag(20, 0.0);
        // Limits are in drawing units: a 420 x 297 sheet at plot scale 2 gives 840 x 594.
        var("$LIMMAX"), o.Tag(10, d_.sheetWidth * d_.plotScale),
            o.Tag(20, d_.sheetHeight * d_.plotScale);
        var("$LTSCALE"), o.Tag(40, d_.lineTypeScale);
        var("$CLAYER"), o.Text(8, d_.currentLayer);
        var("$TEXTSTYLE"), o.Tag(7, kTextStyle);
        var("$DIMSTYLE"), o.Tag(2, "Standard");
        var("$DIMTXSTY"), o.Tag(7, kTextStyle);
        var("$DIMSCALE"), o.Tag(40, d_.dimensionStyle.scale);
        var("$DIMTXT"), o.Tag(40, d_.dimensionStyle.textHeight);
        var("$DIMASZ"), o.Tag(40, d_.dimensionStyle.arrowSize);
        var("$DIMEXE"), o.Tag(40, d_.dimensionStyle.extensionBeyond);
        var("$DIMEXO"), o.Tag(40, d_.dimensionStyle.extensionOffset);
        var("$DIMGAP"), o.Tag(40, d_.dimensionStyle.textGap);
        var("$DIMTAD"), o.Int(70, 1);
        var("$DIMDEC"), o.Int(70, d_.dimensionStyle.decimals);
        var("$DIMZIN"), o.Int(70, d_.dimensionStyle.zeroSuppression);
        // Written as a character code, 44 for a comma, which is the form ReadDxf takes back. The
        // cast keeps the value from going negative.
        var("$DIMDSEP"), o.Int(70, static_cast<unsigned char>(d_.dimensionStyle.decimalSeparator));
        // 4 stands for millimetres; $MEASUREMENT 1 selects the metric line type and hatch files.
        var("$INSUNITS"), o.Int(70, 4);
        var("$MEASUREMENT"), o.Int(70, 1);
        var("$LWDISPLAY"), o.Int(290, 1);
        // A CAD program numbers new objects from this value, so it has to lie above each handle
        // used in the file.
        var("$HANDSEED"), o.Tag(5, Hex(next_ + 1));
        o.Tag(0, "ENDSEC");
        return o;
    }

    void TableHead(Out& o, const char* name, unsigned handle, int count) {
        o.Tag(0, "TABLE");
        o.Tag(2, name);
        o.Tag(5, Hex(handle));
        o.Tag(330, "0");
        o.Tag(100, "AcDbSymbolTable");
        o.Int(70, count);
    }
    // Takes a fresh handle for the record and does not return it. A record that others refer to
    // needs its handle written by hand, as STYLE does.
    void Record(Out& o, const char* type, unsigned table, const char* subclass,
                int handleCode = 5) {
        o.Tag(0, type);
        o.Tag(handleCode, Hex(Next()));
        o.Tag(330, Hex(table));
        o.Tag(100, "AcDbSymbolTableRecord");
        o.Tag(100, subclass);
    }

    // Writes all tables but the block records and leaves the section open;
    // BlockRecordTableAndClose adds the last table and the ENDSEC.
    Out Tables() {
        Out o;
        o.Tag(0, "SECTION");
        o.Tag(2, "TABLES");

        unsigned t = Next();
        TableHead(o, "VPORT", t, 1);
        Record(o, "VPORT", t, "AcDbViewportTableRecord");
        o.Tag(2, "*Active");
        o.Int(70, 0);
        o.Tag(10, 0.0), o.Tag(20, 0.0), o.Tag(11, 1.0), o.Tag(21, 1.0);
        o.Tag(12, d_.sheetWidth / 2), o.Tag(22, d_.sheetHeight / 2);
        o.Tag(13, 0.0), o.Tag(23, 0.0), o.Tag(14, 10.0), o.Tag(24, 10.0), o.Tag(15, 10.0),
            o.Tag(25, 10.0);
        o.Tag(16, 0.0), o.Tag(26, 0.0), o.Tag(36, 1.0), o.Tag(17, 0.0), o.Tag(27, 0.0),
            o.Tag(37, 0.0);
        // The view's height and its width-to-height ratio, 420 / 297 = 1.41 for A3. The sheet
        // height must not be zero.
        o.Tag(40, d_.sheetHeight), o.Tag(41, d_.sheetWidth / d_.sheetHeight), o.Tag(42, 50.0);
        o.Tag(43, 0.0), o.Tag(44, 0.0), o.Tag(50, 0.0), o.Tag(51, 0.0);
        o.Int(71, 0), o.Int(72, 1000), o.Int(73, 1), o.Int(74, 3), o.Int(75, 0), o.Int(76, 0),
            o.Int(77, 0), o.Int(78, 0);
        o.Tag(0, "ENDTAB");

        t = Next();
        TableHead(o, "LTYPE", t, static_cast<int>(d_.lineTypes.size()) + 3);
        auto ltype = [&](const std::string& name, const std::string& desc,
                         const std::vector<double>& pattern) {
            Record(o, "LTYPE", t, "AcDbLinetypeTableRecord");
            o.Text(2, name);
            o.Int(70, 0);
            o.Text(3, desc);
            // 65 is the letter A, the only alignment DXF defines for line types.
            o.Int(72, 65);
            o.Int(73, static_cast<long long>(pattern.size()));
            // The pattern length counts dashes and gaps by size: {5, -2, 0, -2} gives 9. A dot
            // adds nothing here, whereas the painter gives it a short length.
            double total = 0;
            for (double p : pattern) total += std::fabs(p);
            o.Tag(40, total);
            for (double p : pattern) {
                o.Tag(49, p);
                o.Int(74, 0);
            }
        };
        ltype("ByBlock", "", {});
        ltype("ByLayer", "", {});
        ltype("Continuous", "Solid line", {});
        // Continuous has just been written, so a drawing that lists it itself does not get a
        // second record of that name.
        for (const LineType& lt : d_.lineTypes)
            if (lt.name != "Continuous") ltype(lt.name, lt.description, lt.pattern);
        o.Tag(0, "ENDTAB");

        t = Next();
        // Layer 0 has to exist: blocks and the geometry inside dimension blocks are placed on it.
        // If the drawing has none, one is added and counted.
        bool hasZero = d_.FindLayer("0") != nullptr;
        TableHead(o, "LAYER", t, static_cast<int>(d_.layers.size()) + (hasZero ? 0 : 1));
        auto layer = [&](const Layer& l) {
            Record(o, "LAYER", t, "AcDbLayerTableRecord");
            o.Text(2, l.name);
            // The same bit that ReadDxf tests for a locked layer.
            o.Int(70, l.locked ? 4 : 0);
            o.Int(62, l.color);
            o.Text(6, l.lineType);
            o.Int(370, l.lineWeight);
        };
        if (!hasZero) layer(Layer{"0", 7, "Continuous", -3, false});
        for (const Layer& l : d_.layers) layer(l);
        o.Tag(0, "ENDTAB");

        t = Next();
        TableHead(o, "STYLE", t, 1);
        o.Tag(0, "STYLE");
        // The handle is kept because the dimension style below refers to it under code 340; STYLE
        // therefore has to be written before DIMSTYLE.
        styleHandle_ = Next();
        o.Tag(5, Hex(styleHandle_));
        o.Tag(330, Hex(t));
        o.Tag(100, "AcDbSymbolTableRecord");
        o.Tag(100, "AcDbTextStyleTableRecord");
        o.Tag(2, kTextStyle);
        o.Int(70, 0);
        o.Tag(40, 0.0);  // no fixed height: the text command asks for it
        o.Tag(41, d_.textWidthFactor);
        o.Tag(50, 0.0);
        o.Int(71, 0);
        o.Tag(42, 3.5);
        o.Text(3, d_.textFont);
        o.Tag(4, "");
        o.Tag(0, "ENDTAB");

        t = Next();
        TableHead(o, "VIEW", t, 0);
        o.Tag(0, "ENDTAB");
        t = Next();
        TableHead(o, "UCS", t, 0);
        o.Tag(0, "ENDTAB");
        t = Next();
        TableHead(o, "APPID", t, 1);
        Record(o, "APPID", t, "AcDbRegAppTableRecord");
        o.Tag(2, "ACAD");
        o.Int(70, 0);
        o.Tag(0, "ENDTAB");

        t = Next();
        TableHead(o, "DIMSTYLE", t, 1);
        o.Tag(100, "AcDbDimStyleTable");
        o.Int(71, 0);
        // Dimension styles carry their handle under 105, since code 5 had another meaning in this
        // record.
        Record(o, "DIMSTYLE", t, "AcDbDimStyleTableRecord", 105);
        // The same values stand in the header's $DIM variables. Keep the two in step, or the
        // header will disagree with the style it names.
        const DimensionStyle& s = d_.dimensionStyle;
        o.Tag(2, "Standard");
        o.Int(70, 0);
        o.Tag(40, s.scale);
        o.Tag(41, s.arrowSize);
        o.Tag(42, s.extensionOffset);
        o.Tag(44, s.extensionBeyond);
        o.Tag(140, s.textHeight);
        o.Tag(147, s.textGap);
        o.Int(77, 1);  // text above the line
        o.Int(73, 0);  // text aligned with the line
        o.Int(74, 0);
        o.Int(78, s.zeroSuppression);
        o.Int(271, s.decimals);
        o.Int(278, static_cast<unsigned char>(s.decimalSeparator));
        o.Int(280, 0);
        o.Tag(340, Hex(styleHandle_));
        o.Tag(0, "ENDTAB");
        return o;
    }

    // The block-record table needs the handles of all dimension blocks, known only now.
    Out BlockRecordTableAndClose(Out& tables) {
        Out o;
        o.Str() = tables.Str();
        // Two records for the spaces and one for each dimension block. The table's handle was
        // reserved in Run.
        TableHead(o, "BLOCK_RECORD", blockTable_, static_cast<int>(2 + dimBlocks_.size()));
        auto record = [&](unsigned handle, const std::string& name, unsigned layout) {
            o.Tag(0, "BLOCK_RECORD");
            o.Tag(5, Hex(handle));
            o.Tag(330, Hex(blockTable_));
            o.Tag(100, "AcDbSymbolTableRecord");
            o.Tag(100, "AcDbBlockTableRecord");
            o.Tag(2, name);
            // Only the two spaces have a layout; dimension blocks pass 0 and get a null handle.
            o.Tag(340, layout ? Hex(layout) : "0");
        };
        record(modelRecord_, "*Model_Space", modelLayout_);
        record(paperRecord_, "*Paper_Space", paperLayout_);
        for (const auto& [name, handle] : dimBlocks_) record(handle, name, 0);
        o.Tag(0, "ENDTAB");
        o.Tag(0, "ENDSEC");
        return o;
    }

    // Opens a block owned by the given block record. Each call needs a BlockEnd with the same
    // record once the contents are written.
    void BlockBegin(Out& o, const std::string& name, unsigned record) {
        o.Tag(0, "BLOCK");
        o.Tag(5, Hex(Next()));
        o.Tag(330, Hex(record));
        o.Tag(100, "AcDbEntity");
        o.Tag(8, "0");
        o.Tag(100, "AcDbBlockBegin");
        o.Tag(2, name);
        // rfind at position 0 tests the prefix: "*D1" is flagged as anonymous, "*Model_Space" is
        // not.
        o.Int(70, name.rfind("*D", 0) == 0 ? 1 : 0);
        o.Point(10, {0, 0});
        o.Tag(3, name);
        o.Tag(1, "");
    }
    void BlockEnd(Out& o, unsigned record) {
        o.Tag(0, "ENDBLK");
        o.Tag(5, Hex(Next()));
        o.Tag(330, Hex(record));
        o.Tag(100, "AcDbEntity");
        o.Tag(8, "0");
        o.Tag(100, "AcDbBlockEnd");
    }

    // The opening common to all entities: type, new handle, owner and layer. Each caller follows
    // it with its own subclass marker and data.
    void Head(Out& o, const char* type, unsigned owner, const std::string& layer) {
        o.Tag(0, type);
        o.Tag(5, Hex(Next()));
        o.Tag(330, Hex(owner));
        o.Tag(100, "AcDbEntity");
        o.Text(8, layer);
    }

    void Line(Out& o, const LineShape& l, unsigned owner, const std::string& layer) {
        Head(o, "LINE", owner, layer);
        o.Tag(100, "AcDbLine");
        o.Point(10, l.a);
        o.Point(11, l.b);
    }
    void Text(Out& o, const TextShape& t, unsigned owner, const std::string& layer) {
        Head(o, "TEXT", owner, layer);
        o.Tag(100, "AcDbText");
        o.Point(10, t.position);
        o.Tag(40, t.height);
        o.Text(1, t.text);
        if (t.rotation != 0) o.Tag(50, t.rotation);
        if (t.widthFactor != 1) o.Tag(41, t.widthFactor);  // as the style made it
        o.Tag(7, kTextStyle);
        // Readers place centred and right-aligned texts by the second point, so the anchor is
        // repeated there; the first point then only has to be present.
        if (t.align != TextAlign::Left) {
            o.Int(72, t.align == TextAlign::Centre ? 1 : 2);
            o.Point(11, t.position);
        }
        // A TEXT entity has two AcDbText parts; the second would hold the vertical alignment and
        // stays empty, which means the baseline.
        o.Tag(100, "AcDbText");
    }
    void Solid(Out& o, const SolidShape& s, unsigned owner, const std::string& layer) {
        Head(o, "SOLID", owner, layer);
        o.Tag(100, "AcDbTrace");
        o.Point(10, s.a);
        o.Point(11, s.b);
        o.Point(12, s.c);
        // SOLID has four corners; repeating the third makes it a triangle.
        o.Point(13, s.c);
    }

    // Writes the boundary, then the pattern's lines, then the seed point. Codes such as 10 and 40
    // recur with different meanings, so readers go by the order of the tags and the counts before
    // each group.
    void Hatch(Out& o, const HatchShape& h, unsigned owner, const std::string& layer) {
        Head(o, "HATCH", owner, layer);
        o.Tag(100, "AcDbHatch");
        o.Point(10, {0, 0});
        o.Tag(210, 0.0), o.Tag(220, 0.0), o.Tag(230, 1.0);
        o.Text(2, h.pattern);
        o.Int(70, 0);
        o.Int(71, 0);
        o.Int(91, static_cast<long long>(h.loops.size()));
        // The first loop is flagged as the external one, so the outer boundary must come first in
        // h.loops, ahead of any holes.
        for (std::size_t i = 0; i < h.loops.size(); ++i) {
            const BoundaryLoop& loop = h.loops[i];
            // Edge paths: lines and true arcs, which every reader keeps as arcs.
            o.Int(92, i == 0 ? 1 : 0);
            o.Int(93, static_cast<long long>(loop.size()));
            for (const BoundaryEdge& e : loop) {
                if (!e.arc) {
                    o.Int(72, 1);
                    o.Tag(10, e.start.x), o.Tag(20, e.start.y);
                    o.Tag(11, e.end.x), o.Tag(21, e.end.y);
                    continue;
                }
                // Angles counter-clockwise; a clockwise edge is the same arc run backwards.
                double a0 = AngleOf(e.centre, e.start), a1 = AngleOf(e.centre, e.end);
                // A clockwise quarter from 90 to 0 becomes 270 to 360: mirrored angles that
                // increase, with flag 73 at 0 telling the reader to mirror them back.
                if (!e.ccw) {
                    a0 = 360 - a0;
                    a1 = 360 - a1;
                }
                // The end must lie beyond the start: 270 to 0 becomes 270 to 360. An edge that
                // ends where it starts becomes a full turn.
                if (a1 <= a0) a1 += 360;
                o.Int(72, 2);
                o.Tag(10, e.centre.x), o.Tag(20, e.centre.y);
                o.Tag(40, e.radius);
                o.Tag(50, a0), o.Tag(51, a1);
                o.Int(73, e.ccw ? 1 : 0);
            }
            o.Int(97, 0);
        }
        o.Int(75, 0);
        o.Int(76, 1);
        o.Tag(52, h.angle);
        o.Tag(41, h.scale);
        o.Int(77, 0);
        auto pattern = FindPattern(h.pattern);
        // An unknown pattern name gives a count of zero and no definition lines, and the loop
        // below is skipped.
        o.Int(78, pattern ? static_cast<long long>(pattern->size()) : 0);
        if (pattern) {
            double ra = Radians(h.angle);
            for (const PatternLine& p : *pattern) {
                double angle = p.angle + h.angle;
                double la = Radians(angle);
                // Rotates a vector and then applies the hatch scale, so the lines are stored at
                // their final size.
                auto rot = [&](double x, double y, double a) {
                    return cad::Point{(x * std::cos(a) - y * std::sin(a)) * h.scale,
                                      (x * std::sin(a) + y * std::cos(a)) * h.scale};
                };
                cad::Point base = rot(p.baseX, p.baseY, ra);
                // Shift and spacing are measured along and across the line itself, hence its full
                // angle, while the base point turns with the hatch alone. For a 45-degree line
                // with spacing 3, scale 1 and no hatch rotation the offset is (-2.12, 2.12).
                cad::Point offset = rot(p.shift, p.spacing, la);
                o.Tag(53, angle);
                o.Tag(43, base.x);
                o.Tag(44, base.y);
                o.Tag(45, offset.x);
                o.Tag(46, offset.y);
                // No dash lengths follow: the pattern's lines are continuous.
                o.Int(79, 0);
            }
        }
        o.Int(98, 1);
        o.Tag(10, h.seed.x);
        o.Tag(20, h.seed.y);
    }

    void Dimension(Out& o, const DimensionShape& dim, unsigned owner, const std::string& layer,
                   Out& blocks) {
        // Names follow the number of blocks so far: *D1, *D2 and so on.
        std::string name = "*D" + std::to_string(dimBlocks_.size() + 1);
        // Taken before the block is opened because the block and its contents name this record as
        // owner. The record itself is written later from dimBlocks_.
        unsigned record = Next();
        dimBlocks_.emplace_back(name, record);
        BlockBegin(blocks, name, record);
        // Geometry on layer 0 inside a block takes on the layer of the entity that shows it, here
        // the dimension.
        for (const LineShape& l : dim.lines) Line(blocks, l, record, "0");
        for (const SolidShape& s : dim.arrows) Solid(blocks, s, record, "0");
        for (const TextShape& t : dim.texts) Text(blocks, t, record, "0");
        BlockEnd(blocks, record);

        const bool radius = dim.kind == DimensionShape::Kind::Radius;
        Head(o, "DIMENSION", owner, layer);
        o.Tag(100, "AcDbDimension");
        o.Tag(2, name);
        // A radius dimension has its centre here and the point on the arc under code 15. A linear
        // one has a point on the dimension line here and its two measured points under 13 and 14.
        o.Point(10, radius ? dim.origin1 : dim.linePoint);
        o.Point(11, dim.textPoint);
        // 32 says that the block belongs to this dimension alone; 4 marks a radius. The results
        // are 36 and 32.
        o.Int(70, (radius ? 4 : 0) | 32);
        // The text as every reader rebuilds it: the radius sign spelt out, and the second line
        // as a paragraph break, which LibreCAD understands where it prints "\X" as it stands.
        std::string shown = dim.userText;
        // "<>" stands for the measured value. A linear dimension can leave the text empty for the
        // same effect.
        if (radius && shown.empty()) shown = "R<>";
        // Each pass removes one "\X" and puts in none, so the loop ends: "12\X34" becomes
        // "12\P34".
        for (std::size_t at = shown.find("\\X"); at != std::string::npos; at = shown.find("\\X"))
            shown.replace(at, 2, "\\P");
        o.Text(1, shown);
        o.Tag(3, "Standard");
        if (radius) {
            o.Tag(100, "AcDbRadialDimension");
            o.Point(15, dim.origin2);
            o.Tag(40, 0.0);
        } else {
            o.Tag(100, "AcDbAlignedDimension");
            o.Point(13, dim.origin1);
            o.Point(14, dim.origin2);
            o.Tag(50, dim.rotation);
            // A rotated dimension extends the aligned one: its marker follows the aligned data and
            // has no data of its own.
            o.Tag(100, "AcDbRotatedDimension");
        }
    }

    void Arc(Out& o, const ArcShape& a, unsigned owner, const std::string& layer) {
        Head(o, a.full ? "CIRCLE" : "ARC", owner, layer);
        o.Tag(100, "AcDbCircle");
        o.Point(10, a.centre);
        o.Tag(40, a.radius);
        // A circle and an arc share the first part; only an arc goes on to its angles, in degrees.
        if (!a.full) {
            o.Tag(100, "AcDbArc");
            o.Tag(50, a.startAngle);
            o.Tag(51, a.endAngle);
        }
    }

    // Sends each shape to its own method. Only dimensions write to blocks as well, which is why
    // that buffer is passed along.
    void WriteEntity(Out& o, const cad::Entity& e, unsigned owner, Out& blocks) {
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, LineShape>)
                    Line(o, s, owner, e.layer);
                else if constexpr (std::is_same_v<T, ArcShape>)
                    Arc(o, s, owner, e.layer);
                else if constexpr (std::is_same_v<T, TextShape>)
                    Text(o, s, owner, e.layer);
                else if constexpr (std::is_same_v<T, SolidShape>)
                    Solid(o, s, owner, e.layer);
                else if constexpr (std::is_same_v<T, HatchShape>)
                    Hatch(o, s, owner, e.layer);
                else if constexpr (std::is_same_v<T, DimensionShape>)
                    Dimension(o, s, owner, e.layer, blocks);
            },
            e.shape);
    }

    // Writes the root dictionary first, as readers expect, then the dictionaries and layouts it
    // leads to. All handles here were reserved in Run.
    Out Objects() {
        Out o;
        o.Tag(0, "SECTION");
        o.Tag(2, "OBJECTS");
        o.Tag(0, "DICTIONARY");
        o.Tag(5, Hex(rootDict_));
        o.Tag(330, "0");
        o.Tag(100, "AcDbDictionary");
        o.Int(281, 1);
        o.Tag(3, "ACAD_GROUP");
        o.Tag(350, Hex(groupDict_));
        o.Tag(3, "ACAD_LAYOUT");
        o.Tag(350, Hex(layoutDict_));
        o.Tag(0, "DICTIONARY");
        o.Tag(5, Hex(groupDict_));
        o.Tag(330, Hex(rootDict_));
        o.Tag(100, "AcDbDictionary");
        o.Int(281, 1);
        o.Tag(0, "DICTIONARY");
        o.Tag(5, Hex(layoutDict_));
        o.Tag(330, Hex(rootDict_));
        o.Tag(100, "AcDbDictionary");
        o.Int(281, 1);
        o.Tag(3, "Layout1");
        o.Tag(350, Hex(paperLayout_));
        o.Tag(3, "Model");
        o.Tag(350, Hex(modelLayout_));
        auto layout = [&](unsigned handle, const char* name, int flags, int order,
                          unsigned record) {
            o.Tag(0, "LAYOUT");
            o.Tag(5, Hex(handle));
            o.Tag(330, Hex(layoutDict_));
            o.Tag(100, "AcDbPlotSettings");
            o.Tag(1, "");
            o.Tag(2, "none_device");
            // The paper name has two choices: exactly 420 x 297 gives A3, any other size is
            // labelled A2.
            o.Tag(4, d_.sheetWidth == 420 && d_.sheetHeight == 297 ? "ISO_A3_(420.00_x_297.00_MM)"
                                                                    : "ISO_A2_(594.00_x_420.00_MM)");
            o.Tag(6, "");
            for (int c = 40; c <= 49; ++c) o.Tag(c, 0.0);
            // Plotted at 1:k: one millimetre of paper for k drawing units.
            o.Tag(140, 0.0), o.Tag(141, 0.0), o.Tag(142, 1.0), o.Tag(143, d_.plotScale);
            o.Int(70, 688), o.Int(72, 1), o.Int(73, 0), o.Int(74, 5);
            o.Tag(7, "");
            o.Int(75, 16), o.Tag(147, 1.0), o.Tag(148, 0.0), o.Tag(149, 0.0);
            o.Tag(100, "AcDbLayout");
            o.Tag(1, name);
            o.Int(70, flags);
            o.Int(71, order);
            o.Tag(10, 0.0), o.Tag(20, 0.0), o.Tag(11, d_.sheetWidth * d_.plotScale),
                o.Tag(21, d_.sheetHeight * d_.plotScale);
            o.Point(12, {0, 0});
            o.Point(14, {0, 0});
            o.Point(15, {d_.sheetWidth * d_.plotScale, d_.sheetHeight * d_.plotScale});
            o.Tag(146, 0.0);
            o.Point(13, {0, 0});
            o.Tag(16, 1.0), o.Tag(26, 0.0), o.Tag(36, 0.0);
            o.Tag(17, 0.0), o.Tag(27, 1.0), o.Tag(37, 0.0);
            o.Int(76, 1);
            // Ties the layout to its block record, the counterpart of code 340 in that record;
            // both links must name the same pair.
            o.Tag(330, Hex(record));
        };
        layout(modelLayout_, "Model", 1, 0, modelRecord_);
        layout(paperLayout_, "Layout1", 1, 1, paperRecord_);
        o.Tag(0, "ENDSEC");
        return o;
    }

    const Drawing& d_;
    unsigned next_ = 0x20;
    unsigned blockTable_ = 0, modelRecord_ = 0, paperRecord_ = 0, rootDict_ = 0, groupDict_ = 0,
             layoutDict_ = 0, modelLayout_ = 0, paperLayout_ = 0, styleHandle_ = 0;
    // Name and record handle of each dimension block, in drawing order. The size also supplies the
    // next block number.
    std::vector<std::pair<std::string, unsigned>> dimBlocks_;
};

}  // namespace

// The result is bytes in Windows-1251 with CRLF line ends, not UTF-8. Save it in binary mode, or
// Windows would double the carriage returns.
std::string DxfText(const Drawing& drawing) {
    return Writer(drawing).Run();
}

}  // namespace tarnelo::cad
