// TextureCache: the one place pictures are loaded from the asset folder, shared by name.
//
// Ownership: the cache holds one reference to every texture it hands out; callers that keep
// a texture (sprites, batches, particle systems) retain their own. `removeAll()` lets go of the
// cache's references only, so what is on screen stays valid. A texture let go that something
// still holds is remembered without being owned: the next lookup of its name hands it out
// (and keeps it) again instead of loading a second copy of a picture already in memory; one
// that nobody holds is freed, and its name is read from the file again.
//
// A name that cannot be loaded (missing, unreadable, not a PNG, or refused by the file system
// because it could reach outside the asset folder) still yields a texture: the magenta/white
// checkerboard placeholder of Texture.hpp, which remembers the name it stands for. The failure
// is logged once per name for the life of the process (`texture: cannot open "Main_bg.png"`,
// or `cannot decode` for a file that is not a readable PNG; a refused name is reported by the
// file system instead), however often the name is asked for again.
// Names are resolved in the asset folder of platform/FileSystem.hpp. Engine-thread only.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/Ref.hpp"
#include "render/Image.hpp"
#include "render/Texture.hpp"

namespace eng {

class TextureCache {
public:
    static TextureCache& instance();

    // The texture for an asset file name, loading it on first use; never null.
    Texture* textureForFile(const std::string& fileName);
    // The same as textureForFile: loads (or finds) and keeps the picture.
    Texture* addImage(const std::string& fileName) { return textureForFile(fileName); }
    // Registers an in-memory picture under a name, replacing whatever the name held.
    Texture* addTexture(const std::string& name, Image image);
    // The cached texture for a name without loading anything, or nullptr.
    Texture* findTexture(const std::string& name) const;
    // Drops the cache's reference to one name; harmless for an unknown name.
    void removeTexture(const std::string& name);
    void removeAll();
    // A texture is going away; forgets it among those let go (Texture's destructor calls this).
    void textureDestroyed(const Texture* texture);
    std::size_t textureCount() const { return m_textures.size(); }

private:
    TextureCache() = default;
    Texture* keep(const std::string& name, Texture* texture);
    void logOnce(const std::string& fileName, const std::string& what);

    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
    std::unordered_map<std::string, Texture*> m_letGo;  // not owned: alive only while held elsewhere
    std::unordered_set<std::string> m_reported;
};

}  // namespace eng
