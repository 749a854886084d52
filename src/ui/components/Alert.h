#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class AlertSkin;

// An in-screen banner (not a pop-up): a header text and content elements over background art
// that is scaled by a nine-slice grid. The art comes from the "backgroundImage" style, an art
// name; header and content may be given before the look exists.
class Alert final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString header READ header WRITE setHeader NOTIFY headerChanged)
    Q_PROPERTY(QString backgroundImage READ backgroundImage WRITE setBackgroundImage)
public:
    explicit Alert(QWidget *parent = nullptr);

    QString header() const { return m_header; }
    void setHeader(const QString &header);
    // The elements shown under the header; the alert takes them over.
    QList<QWidget *> content() const;
    void setContent(const QList<QWidget *> &content);

    // The "backgroundImage" style: an art name, "" for none.
    QString backgroundImage() const { return m_backgroundImage; }
    void setBackgroundImage(const QString &artName);
    // The art shown ("" for none), its nine-slice grid and its full size.
    QString background() const { return m_background; }
    QRect backgroundSlices() const { return m_backgroundSlices; }
    QRect backgroundBounds() const { return m_backgroundBounds; }

    AlertSkin *skin() const { return m_skin; }
    // Gives the alert its look; header and content move into it.
    void setSkin(AlertSkin *skin);

    QSize sizeHint() const override;

signals:
    void headerChanged();
    void backgroundChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Content that changes its size (a new text) re-sizes the banner.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void commitBackground();

    QString m_header;
    QList<QPointer<QWidget>> m_content;
    QString m_backgroundImage;
    QString m_background;
    QRect m_backgroundSlices;
    QRect m_backgroundBounds;
    AlertSkin *m_skin = nullptr;
};
