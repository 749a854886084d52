#pragma once

#include <QAbstractButton>
#include <QHash>

class VectorImage;

// An icon-only button drawn by art: a table maps its states ("up", "over", "down", "disabled") to
// art names; a state without art shows the "up" art.
class ArtButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ArtButton(QWidget *parent = nullptr);

    void setArtTable(const QHash<QString, QString> &artByState);
    QString currentState() const { return m_state; }
    VectorImage *image() const { return m_image; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateState();

    VectorImage *m_image = nullptr;
    QHash<QString, QString> m_artByState;
    QString m_state = QStringLiteral("up");
};
