#pragma once

#include "Browser.h"

class QWebEngineProfile;
class QWebEngineView;

namespace curves {

// The browser drawn by Qt WebEngine, on the module's shared profile.
class WebEngineBrowser : public Browser {
public:
    WebEngineBrowser(QWebEngineProfile *profile, QWidget *parent);

    void navigate(const QString &path) override;
    QString title() const override;
    void setLoadFinishedHandler(std::function<void(bool ok)> handler) override;

private:
    QWebEngineView *view_;
    std::function<void(bool)> loadFinished_;
};

} // namespace curves
