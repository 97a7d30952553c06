#include "render/TextureCache.hpp"

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include "base/Log.hpp"
#include "platform/FileRead.hpp"
#include "platform/FileSystem.hpp"

namespace eng {

namespace {

// A relative name without ".." components: the kind the file system never refuses.
bool isPlainAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

TextureCache& TextureCache::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static TextureCache& cache = *new TextureCache();
    return cache;
}

Texture* TextureCache::keep(const std::string& name, Texture* texture) {
    m_textures[name] = texture;
    return texture;
}

void TextureCache::logOnce(const std::string& fileName, const std::string& what) {
    if (m_reported.insert(fileName).second) log("texture", what + " \"" + fileName + "\"");
}

Texture* TextureCache::textureForFile(const std::string& fileName) {
    if (Texture* found = findTexture(fileName)) return found;
    if (const auto held = m_letGo.find(fileName); held != m_letGo.end()) {
        Texture* again = held->second;
        m_letGo.erase(held);
        return keep(fileName, again);
    }
    // The file system logs its own refusals; ask it again only for names that could now
    // resolve, so a refused name is reported once like a missing one.
    std::optional<std::filesystem::path> path;
    if (!m_reported.contains(fileName) || isPlainAssetName(fileName)) path = fullPathForAsset(fileName);
    if (!path) {
        m_reported.insert(fileName);
        return keep(fileName, Texture::createPlaceholder(fileName));
    }
    // A folder by the picture's name, or a read that fails, counts as a missing file.
    ReadFailure failure = ReadFailure::unreadable;
    const std::optional<std::string> bytes = readWholeFile(*path, Image::kMaxFileBytes, &failure);
    if (!bytes) {
        logOnce(fileName, failure == ReadFailure::tooLarge
                              ? "refusing a picture file over " + byteSizeText(Image::kMaxFileBytes)
                              : std::string("cannot open"));
        return keep(fileName, Texture::createPlaceholder(fileName));
    }
    Image::PngError error = Image::PngError::unreadable;
    std::optional<Image> image =
        Image::decodePng(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size(), &error);
    if (!image) {
        logOnce(fileName,
                error == Image::PngError::tooLarge ? "refusing a picture over 4096 x 4096 pixels" : "cannot decode");
        return keep(fileName, Texture::createPlaceholder(fileName));
    }
    return keep(fileName, Texture::create(fileName, std::move(*image)));
}

Texture* TextureCache::addTexture(const std::string& name, Image image) {
    m_letGo.erase(name);  // a picture given anew replaces any older one
    return keep(name, Texture::create(name, std::move(image)));
}

Texture* TextureCache::findTexture(const std::string& name) const {
    const auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(const std::string& name) { m_textures.erase(name); }

void TextureCache::removeAll() {
    for (const auto& [name, texture] : m_textures)
        if (texture->refCount() > 1) m_letGo[name] = texture.get();
    m_textures.clear();
}

void TextureCache::textureDestroyed(const Texture* texture) {
    for (auto it = m_letGo.begin(); it != m_letGo.end();) {
        if (it->second == texture)
            it = m_letGo.erase(it);
        else
            ++it;
    }
}

}  // namespace eng
