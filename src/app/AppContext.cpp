/*
 * Turns the options of a run into what its modes ask for: a session's services, the script's error
 * line and the safe area. The services point to the store held by reference here, so that store
 * must outlive the session.
 */
#include "app/AppContext.h"

#include "platform/local/CloudFolderChoice.h"

#include <cstdlib>
#include <ostream>

AppSession::Services AppContext::SessionServices(IAudioDevice* audio, IHaptics* haptics) const
{
    // Filled by position: the values must keep the order of the fields in AppSession::Services.
    AppSession::Services services{dataFolder, assets,       &prefs,        audio,
                                  haptics,    options.demo, options.clock, options.timeHost};
    services.ads = options.ads;
    services.reviewFails = options.reviewFails;
    services.cloudDir = CloudFolderChoice::Named(options.cloudDir, std::getenv(CloudFolderChoice::kEnvironment));
    return services;
}

void AppContext::ReportScriptFailure(int line, const std::string& message) const
{
    err << "blockmerge: " << options.scriptPath.value_or("script") << ":" << line << ": " << message << std::endl;
}

std::optional<Rect> AppContext::SafeArea(int width, int height) const
{
    if (!options.safeArea) return Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    auto area = options.safeArea->On(width, height);
    if (!area)
        err << "blockmerge: --safe-area leaves nothing of the " << width << "x" << height << " screen" << std::endl;
    return area;
}
