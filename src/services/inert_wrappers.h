#pragma once

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "services/analytics/usage_statistics.h"

// Places for outside services that this build does not use. They send nothing, and every key is a setting that is
// empty until a scene fills it in.
namespace Quillmont {

/// A wrapper that accepts events and drops them.
class SilentAnalytics : public Component {
public:
    static void SendEvent(const std::string& /*eventName*/, const EventParams& /*eventProps*/ = {}) {}
};

class MyAmplitude : public SilentAnalytics {
public:
    std::string Key;
};

class MyFirebase : public SilentAnalytics {
public:
    static void LogEventAds(const std::string& /*type*/, const std::string& /*placement*/,
                            const std::string& /*state*/) {}
};

class MyFlurry : public Component {
public:
    std::string FlurryAndroidApiKey;
    std::string FlurryIosApiKey;
};

class MyTenjin : public Component {
public:
    std::string PublisherKey;
};

struct OrviskEvent {
    std::string Name;
    EventParams Props;
};

class MyOrvisk : public SilentAnalytics {
public:
    static inline RunStatic<std::vector<OrviskEvent>> SavedEvents;
    static inline RunStatic<bool> RefreshibalBox;

    std::string AndroidKey;
    std::string IosKey;
};

class MyOstrel : public Component {
public:
    std::string MediationName;
    std::string RewardedCurrentName;
    bool BannerAutoShow = false;
};

class MyDravolt : public Component {
public:
    std::string ApiKeyIOS;
    std::string ApiKeyGooglePlay;
};

class MyBrask : public Component {
public:
    std::string MediationName;
};

class MyApplovin : public Component {
public:
    struct AdUnits {
        std::string InterId;
        std::string RewardId;
        std::string BannerId;
    };

    static inline RunStatic<Event<>> OnBannerLoaded;

    std::string MediationName;
    std::string AppLovinSdkKey;
    AdUnits IOS;
    AdUnits Android;
    bool IsDebug = false;
    bool BannerAutoShow = false;
};

class MyIronSource : public Component {
public:
    /// The first one created.
    static inline RunStatic<Ref<MyIronSource>> Instance;

    std::string MediationName;
    std::string AppKeyIOS;
    std::string AppKeyGooglePlay;
    bool IsDebug = false;

private:
    void Created() override {
        if (!*Instance) *Instance = this;
    }
};

class MyGameAnalytics : public Component {};
class MyAppsFlyerV6 : public Component {};
class MyFacebookAnalytics : public Component {};
class MyQuarrow : public Component {};
class MyABTest : public Component {};
class MyAtt : public Component {};

}  // namespace Quillmont
