#pragma once

#include <QFrame>
#include <QString>

class ArtButton;
class QLabel;
class QPushButton;

// A bar that steps through a sequence (zones, days): a previous and a next arrow around the
// caption of the item shown, and an optional middle button for an action on that item (copy).
// The row only reports taps; its screen steps its own selection and sets the caption again.
// The caption is plain text: a name with "&" or markup shows as written. A long caption is cut
// short with an ellipsis rather than pushing the buttons off the row.
// setEnabled(false) disables the whole row (arrows, middle button and caption look).
class SelectorRow final : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QString middleText READ middleText WRITE setMiddleText)
public:
    // Finger-sized: the arrows and the row are never smaller than this.
    static constexpr int BUTTON_SIZE = 44;
    static constexpr int ROW_HEIGHT = 52;

    explicit SelectorRow(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &text);

    // The middle button shows while it has a text; without one (the default) it is hidden.
    QString middleText() const { return m_middleText; }
    void setMiddleText(const QString &text);

    ArtButton *previousButton() const { return m_previousButton; }
    ArtButton *nextButton() const { return m_nextButton; }
    QPushButton *middleButton() const { return m_middleButton; }
    QLabel *captionLabel() const { return m_captionLabel; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void previous();
    void next();
    void middle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCaption();

    QString m_caption;
    QString m_middleText;
    ArtButton *m_previousButton;
    ArtButton *m_nextButton;
    QPushButton *m_middleButton;
    QLabel *m_captionLabel;
};
