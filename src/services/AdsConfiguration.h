#pragma once

// The advert units and test devices supplied with the build. These are the desktop stand-in's units; a
// phone build puts its own here.
struct AdsConfiguration {
    static constexpr const char* kBannerUnitId = "blockmerge-banner";
    static constexpr const char* kInterstitialUnitId = "blockmerge-interstitial";
    static constexpr const char* kRewardedUnitId = "blockmerge-rewarded";
    static constexpr const char* kRewardedInterstitialUnitId = "blockmerge-rewarded-interstitial";
    // The SDK's marker for emulators, a test device for the SDK-wide setting, and a placeholder device
    // sent with every request.
    static constexpr const char* kEmulatorTestDevice = "EMULATOR";
    static constexpr const char* kTestDeviceId = "blockmerge-test-device";
    static constexpr const char* kRequestTestDeviceId = "0123456789ABCDEF0123456789ABCDEF";
};
