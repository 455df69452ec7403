/*
 * Gives ad error and completion codes a readable name. The argument's enum type selects the
 * overload, and each one returns a string literal, so the pointer stays valid for the whole run
 * and the caller must not free it. The switches have no default case, which lets a compiler point
 * out an enumerator added without a name.
 */
#include "platform/ads/AdTypes.h"

namespace engine {

const char* ToString(AdsInitializationError error) {
    switch (error) {
        case AdsInitializationError::InternalError:
            return "InternalError";
        case AdsInitializationError::InvalidArgument:
            return "InvalidArgument";
        case AdsInitializationError::AdBlockerDetected:
            return "AdBlockerDetected";
        case AdsInitializationError::Unknown:
            break;
    }
    // Reached by Unknown and also by a number cast to the enum that matches no case, so the result
    // is never null.
    return "Unknown";
}

// InternalError and InvalidArgument read the same here as for initialisation and showing, so a log
// line needs to say which stage failed.
const char* ToString(AdsLoadError error) {
    switch (error) {
        case AdsLoadError::InitializationFailed:
            return "InitializationFailed";
        case AdsLoadError::InternalError:
            return "InternalError";
        case AdsLoadError::InvalidArgument:
            return "InvalidArgument";
        case AdsLoadError::NoFill:
            return "NoFill";
        case AdsLoadError::Timeout:
            return "Timeout";
        case AdsLoadError::Unknown:
            break;
    }
    return "Unknown";
}

const char* ToString(AdsShowError error) {
    switch (error) {
        case AdsShowError::NotInitialized:
            return "NotInitialized";
        case AdsShowError::NotReady:
            return "NotReady";
        case AdsShowError::VideoPlayerError:
            return "VideoPlayerError";
        case AdsShowError::InvalidArgument:
            return "InvalidArgument";
        case AdsShowError::NoConnection:
            return "NoConnection";
        case AdsShowError::AlreadyShowing:
            return "AlreadyShowing";
        case AdsShowError::InternalError:
            return "InternalError";
        case AdsShowError::Unknown:
            break;
    }
    return "Unknown";
}

const char* ToString(AdsShowCompletionState state) {
    switch (state) {
        case AdsShowCompletionState::Skipped:
            return "Skipped";
        case AdsShowCompletionState::Completed:
            return "Completed";
        // Leaves the switch for the shared return below, as in the error overloads.
        case AdsShowCompletionState::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace engine
