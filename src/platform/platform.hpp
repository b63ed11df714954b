#pragma once

#include <memory>

namespace dovrana {

class AdPlugins;
class Codecs;
class Crypto;
class Deployment;
class Files;
class FirebaseAnalytics;
class GameAnalytics;
class GoogleAnalytics;
class Http;
class ImageReadAhead;
class Renderer;
class ServicePlugins;
class Speaker;
class System;

struct ScreenSize {
    int width = 640;  // pixels
    int height = 1136;
};

/// The native components that lie outside this program. None is null.
struct Plugins {
    std::shared_ptr<GoogleAnalytics> google_analytics;
    std::shared_ptr<FirebaseAnalytics> firebase;
    std::shared_ptr<GameAnalytics> game_analytics;
    std::shared_ptr<AdPlugins> ads;
    std::shared_ptr<ServicePlugins> services;
};

/// Everything the game may ask of the machine. A port fills one of these.
struct Platform {
    ScreenSize screen;
    System& system;
    Files& files;
    Renderer& renderer;
    Codecs& codecs;
    Speaker& speaker;
    Http& http;
    Crypto& crypto;
    const Deployment& deployment;
    Plugins plugins;

    /// For reading pictures ahead. With any, reading files and decoding images must be thread-safe.
    int spare_threads = 0;
    /// Reads pictures ahead where there are no spare threads; may be null.
    ImageReadAhead* image_read_ahead = nullptr;
};

}  // namespace dovrana
