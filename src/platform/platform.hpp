#pragma once

namespace dovrana {

class Codecs;
class Crypto;
class Deployment;
class Files;
class Http;
class Renderer;
class Speaker;
class System;

struct ScreenSize {
    int width = 640;  // pixels
    int height = 1136;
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
};

}  // namespace dovrana
