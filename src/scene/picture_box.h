// The drawing area: paints the scene's elements through the fixed scale of
// 350 x 318 drawing units onto its inner surface, and shows the tooltips of
// the labels in it.
#pragma once

#include "scene/scene_model.h"

#include <QColor>
#include <QStaticText>
#include <QWidget>

#include <map>
#include <string>

namespace slantor::scene {

/// A colour of the scene as Qt paints it.
QColor toQColor(Rgb rgb);

class PictureBox : public QWidget {
    Q_OBJECT

public:
    /// Width of the sunken border on each side [pixels].
    static constexpr int kBorder = 2;

    /// `model` must outlive the widget.
    explicit PictureBox(const SceneModel& model, QWidget* parent = nullptr);

    /// Repaints after the model has changed.
    void modelChanged();

    /// A point in drawing units, in the widget's own logical pixels.
    QPointF toWidget(double x, double y) const;
    /// Where a label of the drawing shows, in the widget's own logical pixels.
    QRect labelRect(const LabelElement& label) const;

    const SceneModel& model() const { return model_; }

    /// The picture in words, for a screen reader. Setting it announces nothing:
    /// the window announces the change.
    const QString& description() const { return description_; }
    void setDescription(const QString& description) { description_ = description; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF toWidget(double left, double top, double width, double height) const;
    const LabelElement* labelAt(QPointF position) const;

    /// A caption's text as laid out for `font`, kept while the caption and its
    /// font stay the same: laying text out again on every paint of the motion
    /// took about a quarter of a repaint.
    const QStaticText& laidOut(const LabelElement& label, const QFont& font);

    struct CaptionText {
        std::string caption;
        LabelFont font{};
        QStaticText text;
    };
    std::map<const LabelElement*, CaptionText> captionTexts_;

    const SceneModel& model_;
    QString description_;
};

} // namespace slantor::scene
