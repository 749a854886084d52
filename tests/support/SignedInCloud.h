#pragma once

#include <memory>

class FakeClock;
class FakeCloud;

// The set-up of the model's tests against the fake cloud: the model reset, the device clock pinned
// at FakeClock::statusMoment() with the cloud following it, a fake cloud started on loopback and its
// demo account signed in without a request (the session points at the cloud and holds its token).
// Nothing is loaded yet. One per test function:
//
//   void init()
//   {
//       m_signedIn = std::make_unique<SignedInCloud>();
//       QVERIFY(m_signedIn->isStarted());
//   }
//   void cleanup() { m_signedIn.reset(); }
//   ... ModelEvents::waitFor(Model::initData()) ... m_signedIn->cloud().requestCount(...) ...
//
// Going away it stops the cloud, lets the real clock run again and resets the model.
//
// Session::Launched starts as the application does against the cloud instead: the launch parameter
// "apiURL" names it and nothing is signed in; the model's start (Model::init, or the application's)
// reads it, and the test signs in through the sign-in request (TestSupport::signInAndLoad) or the
// sign-in screens.
class SignedInCloud {
public:
    enum class Session { SignedIn, Launched };
    explicit SignedInCloud(Session session = Session::SignedIn);
    ~SignedInCloud();
    SignedInCloud(const SignedInCloud &) = delete;
    SignedInCloud &operator=(const SignedInCloud &) = delete;

    // Whether the cloud listens; nothing is signed in when it does not.
    bool isStarted() const { return m_started; }
    FakeCloud &cloud() const { return *m_cloud; }
    FakeClock &clock() const { return *m_clock; }

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeCloud> m_cloud;
    bool m_started = false;
};
