#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <optional>
#include <vector>

#include "layout/layout_box.h"
#include "items/text/paragraph_painter.h"
#include "items/text/styled_paragraph.h"

// A paragraph of styled runs as a layout leaf. It draws through Qt Quick's glyph nodes (text
// shares the glyph cache, no texture per item); a paragraph with what glyph nodes cannot draw
// (decoration styles and thicknesses, shadows, gradients, fade) is painted into a cached
// texture instead.
class TextLayoutItem : public QQuickItem, public LayoutBox {
    Q_OBJECT

public:
    explicit TextLayoutItem(QQuickItem* parent = nullptr);
    ~TextLayoutItem() override;

    // One run of plain text.
    void setText(const QString& text, const TextStyle& style = {});
    void setRuns(std::vector<StyledRun> runs);
    void setParagraphStyle(const ParagraphStyle& style);
    // The color of runs whose style gives none.
    void setColor(const QColor& color);
    // Offsets in the paragraph's text; start > end is a backward selection. -1 for none.
    void setSelection(int start, int end);
    void setSelectionColors(const QColor& selection, const QColor& selectedText);

    const StyledParagraph& paragraph() const { return paragraph_; }
    // Hit testing in item coordinates.
    int offsetAt(QPointF point) const { return paragraph_.offsetAt(point); }
    std::optional<int> runAt(QPointF point) const { return paragraph_.runAt(point); }
    // Whether the last frame was painted into a texture rather than drawn with glyph nodes.
    bool paintsWithPainter() const { return paragraph_.needsPainter(); }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;
    // The item takes the place and size its layout gives it.
    void applyGeometry() override {
        setPosition(offset());
        setSize(LayoutBox::size());
    }

private:
    enum class NodeKind { none, glyphs, image };
    void contentChanged();
    void paintChanged();
    void updateClip(QSizeF box);
    QSGNode* updateGlyphNode(QSGNode* oldNode);
    QSGNode* updateImageNode(QSGNode* oldNode);

    StyledParagraph paragraph_;
    ParagraphPaint paint_;
    NodeKind nodeKind_ = NodeKind::none;
    bool imageDirty_ = true;
};
