#pragma once

#include <QThread>
#include <memory>

// Loads, on a worker thread, what the first screen will need while start-up waits for other things
// (the keychain): the font configuration and database, and the library the keychain reaches its
// service through. The first text painted and the first keychain read then find them ready. The
// destructor waits for the worker, so nothing of it outlives the start-up step that made it.
class StartupPreload final {
public:
    StartupPreload();
    ~StartupPreload();
    StartupPreload(const StartupPreload &) = delete;
    StartupPreload &operator=(const StartupPreload &) = delete;

private:
    std::unique_ptr<QThread> m_worker;
};
