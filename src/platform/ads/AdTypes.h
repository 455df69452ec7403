#pragma once
// The outcomes ad callbacks report.

namespace engine {

/// Why initialising the ad service failed.
enum class AdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
/// Why loading an ad unit failed.
enum class AdsLoadError { Unknown, InitializationFailed, InternalError, InvalidArgument, NoFill, Timeout };
/// Why showing an ad unit failed.
enum class AdsShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};
/// How a shown ad ended.
enum class AdsShowCompletionState { Skipped, Completed, Unknown };

/// Names of the values, for logs and the dump.
const char* ToString(AdsInitializationError error);
/// Names of the values, for logs and the dump.
const char* ToString(AdsLoadError error);
/// Names of the values, for logs and the dump.
const char* ToString(AdsShowError error);
/// Names of the values, for logs and the dump.
const char* ToString(AdsShowCompletionState state);

}  // namespace engine
