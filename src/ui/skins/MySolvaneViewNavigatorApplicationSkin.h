#pragma once

#include <QString>
#include <QWidget>

class ViewNavigator;
class VectorImage;

// The application's look: from back to front the build brand's background art, the content group
// and the view navigator that shows the screens. States "disabled" (at first) and "normal".
class MySolvaneViewNavigatorApplicationSkin final : public QWidget {
    Q_OBJECT
public:
    explicit MySolvaneViewNavigatorApplicationSkin(QWidget *hostComponent);

    // The background art of a build brand.
    static QString backgroundArt(const QString &brand);

    QWidget *hostComponent() const { return m_host; }
    VectorImage *background() const { return m_background; }
    QWidget *contentGroup() const { return m_contentGroup; }
    ViewNavigator *navigator() const { return m_navigator; }

    QString currentState() const { return m_state; }
    void setCurrentState(const QString &state);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_host = nullptr;
    VectorImage *m_background = nullptr;
    QWidget *m_contentGroup = nullptr;
    ViewNavigator *m_navigator = nullptr;
    QString m_state = QStringLiteral("disabled");
};
