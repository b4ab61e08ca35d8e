// The services of the living Engine, for use on the rendering thread.
#pragma once

#include <string>

namespace engine {

class Assets;
class Audio;
class Director;
class Fonts;
class HttpClient;
class Notifications;
class Random;
class Settings;
class TextureCache;

const Assets& assets();
Audio& audio();
Director& director();
Fonts& fonts();
HttpClient& httpClient();
Notifications& notifications();
Random& randomSource();
Settings& settings();
TextureCache& textureCache();

/// Hands a text to the host, which decides what opening it means.
void openUrl(const std::string& text);

}  // namespace engine
