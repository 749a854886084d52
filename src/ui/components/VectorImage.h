#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QSvgRenderer;

// One piece of vector art, scaled into the element's box and aligned in it. The source is an art
// name of ArtLibrary or a ready drawing; anything else shows nothing.
class VectorImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString scaleMode READ scaleMode WRITE setScaleMode)
    Q_PROPERTY(QString horizontalAlign READ horizontalAlign WRITE setHorizontalAlign)
    Q_PROPERTY(QString verticalAlign READ verticalAlign WRITE setVerticalAlign)
public:
    inline static const QString SCALE_NONE = QStringLiteral("none");
    inline static const QString SCALE_STRETCH = QStringLiteral("stretch");
    inline static const QString SCALE_LETTERBOX = QStringLiteral("letterbox");
    inline static const QString SCALE_ZOOM = QStringLiteral("zoom");
    inline static const QString ALIGN_LEFT = QStringLiteral("left");
    inline static const QString ALIGN_RIGHT = QStringLiteral("right");
    inline static const QString ALIGN_CENTER = QStringLiteral("center");
    inline static const QString ALIGN_TOP = QStringLiteral("top");
    inline static const QString ALIGN_BOTTOM = QStringLiteral("bottom");
    inline static const QString ALIGN_MIDDLE = QStringLiteral("middle");

    explicit VectorImage(QWidget *parent = nullptr);
    explicit VectorImage(const QString &artName, QWidget *parent = nullptr);

    // The art name shown; empty when the source is none or a ready drawing.
    QString source() const { return m_artName; }
    void setSource(const QString &artName);
    // A ready drawing, shown itself (null for none).
    std::shared_ptr<QSvgRenderer> drawing() const { return m_drawing; }
    void setDrawing(std::shared_ptr<QSvgRenderer> drawing);

    // The art's own size, read when a source that gives a drawing was set.
    std::optional<QSizeF> naturalSize() const { return m_naturalSize; }

    QString scaleMode() const { return m_scaleMode; }
    void setScaleMode(const QString &mode);
    QString horizontalAlign() const { return m_horizontalAlign; }
    void setHorizontalAlign(const QString &align);
    QString verticalAlign() const { return m_verticalAlign; }
    void setVerticalAlign(const QString &align);

    // Where the last display update drew the art; nullopt when it drew nothing.
    std::optional<QRectF> shownRect() const { return m_shownRect; }
    // The error of the last display update ("" when it succeeded).
    QString lastError() const { return m_lastError; }

    // Size and place of art of the given natural size in a box. Throws std::logic_error
    // "Invalid scale mode specified" for a mode other than the four.
    static QRectF layout(const QSizeF &natural, const QSizeF &box, const QString &scaleMode,
                         const QString &horizontalAlign, const QString &verticalAlign);

    QSize sizeHint() const override;

signals:
    void sourceChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The drawing the current source gives (a shared drawing for an art name), or null.
    std::shared_ptr<QSvgRenderer> currentDrawing() const;
    void sourceReplaced();

    QString m_artName;
    std::shared_ptr<QSvgRenderer> m_drawing;
    std::optional<QSizeF> m_naturalSize;
    QString m_scaleMode = SCALE_STRETCH;
    QString m_horizontalAlign = ALIGN_CENTER;
    QString m_verticalAlign = ALIGN_MIDDLE;
    // What the last successful update showed; a failed update shows it again.
    std::shared_ptr<QSvgRenderer> m_shownDrawing;
    std::optional<QRectF> m_shownRect;
    QString m_lastError;
};
