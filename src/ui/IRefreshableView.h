#pragma once

// A screen that the application asks to bring its data up to date after the session check on the
// return to the foreground has succeeded (the home screen: it reloads data older than
// Model::DATA_EXPIRATION). Only the screen on top is asked.
class IRefreshableView {
public:
    virtual ~IRefreshableView() = default;
    virtual void refreshData() = 0;
};
