#include "render/TextureCache.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RenderTestSupport.hpp"
#include "base/AutoreleasePool.hpp"
#include "platform/FileSystem.hpp"
#include "render/Sprite.hpp"
#include "support/EngineFixture.hpp"
#include "support/PngFixtures.hpp"

namespace eng {
namespace {

// Each test gets its own asset folder and an empty cache. Missing names are logged once per
// process, so every test asks for names of its own.
class TextureCacheTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_previousAssets = assetDirectory();
        m_assets = m_scratch.path();
        setAssetDirectory(m_assets);
        TextureCache::instance().removeAll();
    }
    // Cache and asset directory are process-wide, so both are reset before the base fixture shuts
    // down.
    void TearDown() override {
        TextureCache::instance().removeAll();
        setAssetDirectory(m_previousAssets);
        EngineFixture::TearDown();
    }
    void writePicture(const std::string& name, const Image& img) {
        // A failed assertion here marks the test as failed but returns only from this helper, so
        // the calling test still runs on.
        ASSERT_TRUE(img.savePng((m_assets / name).string()));
    }
    TextureCache& cache() { return TextureCache::instance(); }

    testing::ScratchDir m_scratch;
    std::filesystem::path m_assets;
    std::filesystem::path m_previousAssets;
};

TEST_F(TextureCacheTest, APictureIsLoadedOnceAndSharedByName) {
    writePicture("Main_bg.png", Image(3, 2, {10, 20, 30, 255}));
    Texture* t = cache().textureForFile("Main_bg.png");
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->isPlaceholder());
    EXPECT_EQ(t->fileName(), "Main_bg.png");
    EXPECT_EQ(t->pixelsWide(), 3);
    EXPECT_EQ(t->pixelsHigh(), 2);
    EXPECT_EQ(t->image().at(2, 1), (Pixel{10, 20, 30, 255}));
    // Both lookup calls share one entry, so they return the same pointer and the count stays at
    // one.
    EXPECT_EQ(cache().addImage("Main_bg.png"), t);
    EXPECT_EQ(cache().textureForFile("Main_bg.png"), t);
    EXPECT_EQ(cache().textureCount(), 1u);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(TextureCacheTest, MissingOrCorruptPicturesGiveAPlaceholderAndOneLogLineEach) {
    std::ofstream(m_assets / "broken.png") << "PNG? no";
    std::filesystem::create_directories(m_assets / "folder.png");  // reading it would throw
    const std::vector<std::uint8_t> hugeText = testing::pngWithHugeChunk("tEXt");
    std::ofstream(m_assets / "huge_text.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(hugeText.data()), static_cast<std::streamsize>(hugeText.size()));
    // Every placeholder keeps its own name but shows the one set of pixels made for them all.
    const Pixel* shared = nullptr;
    for (int round = 0; round < 3; ++round) {
        for (const char* name : {"missing_one.png", "broken.png", "folder.png", "huge_text.png"}) {
            Texture* t = cache().textureForFile(name);
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->isPlaceholder());
            EXPECT_EQ(t->fileName(), name);
            if (!shared) shared = t->premultiplied().data();
            EXPECT_EQ(t->premultiplied().data(), shared);
            EXPECT_EQ(t->pixelsWide(), Texture::kPlaceholderSide);
            EXPECT_EQ(t->image().at(0, 0), (Pixel{255, 0, 255, 255}));
            EXPECT_EQ(t->image().at(Texture::kPlaceholderCell, 0), (Pixel{255, 255, 255, 255}));
        }
        cache().removeAll();  // a later lookup tries the file again, but does not log again
    }
    EXPECT_EQ(logLines(), (std::vector<std::string>{"texture: cannot open \"missing_one.png\"",
                                                    "texture: cannot decode \"broken.png\"",
                                                    "texture: cannot open \"folder.png\"",
                                                    "texture: cannot decode \"huge_text.png\""}));
}

TEST_F(TextureCacheTest, APictureOverThePixelCapGivesAPlaceholderAndOneLogLine) {
    // 16384 * 16384 is about 268 million pixels, sixteen times the 4096 * 4096 named in the log
    // line.
    const std::vector<std::uint8_t> huge = testing::blackPng(16384, 16384);
    // Binary mode keeps the PNG bytes from being altered on platforms that translate line ends.
    std::ofstream(m_assets / "huge.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
    for (int round = 0; round < 2; ++round) {
        Texture* t = cache().textureForFile("huge.png");
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isPlaceholder());
        EXPECT_EQ(t->pixelsWide(), Texture::kPlaceholderSide);
        cache().removeAll();
    }
    EXPECT_EQ(logLines(), std::vector<std::string>{"texture: refusing a picture over 4096 x 4096 pixels \"huge.png\""});
}

TEST_F(TextureCacheTest, APictureFileOverTheSizeCapGivesAPlaceholderUnreadAndOneLogLine) {
    writePicture("padded.png", Image(2, 2, {1, 2, 3, 255}));
    std::filesystem::resize_file(m_assets / "padded.png", Image::kMaxFileBytes + 1);
    for (int round = 0; round < 2; ++round) {
        Texture* t = cache().textureForFile("padded.png");
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isPlaceholder());
        cache().removeAll();
    }
    EXPECT_EQ(logLines(), std::vector<std::string>{"texture: refusing a picture file over 64 MiB \"padded.png\""});
}

// The name climbs out of the asset folder with "..". It still yields a texture, so callers have
// something to draw, and the refusal is logged only in the first round.
TEST_F(TextureCacheTest, ANameReachingOutsideTheAssetsIsRefusedWithOneLineAndAPlaceholder) {
    for (int round = 0; round < 2; ++round) {
        Texture* t = cache().textureForFile("../escape_attempt.png");
        EXPECT_TRUE(t->isPlaceholder());
        cache().removeAll();
    }
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_EQ(countLog("escape_attempt.png"), 1);
}

TEST_F(TextureCacheTest, RemoveAllKeepsTexturesInUseAndHandsThemOutAgainWithoutASecondCopy) {
    writePicture("girl.png", Image(2, 2, {200, 0, 0, 255}));
    Sprite* sprite = Sprite::create("girl.png");
    // The sprite needs a reference of its own, or draining the pool below would destroy it
    // together with its hold on the texture.
    sprite->retain();
    Texture* before = sprite->texture();

    cache().removeAll();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(cache().textureCount(), 0u);
    // The texture is alive, yet findTexture reports only what the cache currently holds;
    // textureForFile below does bring it back.
    EXPECT_EQ(cache().findTexture("girl.png"), nullptr);
    // The sprite's texture is still whole.
    EXPECT_EQ(before->refCount(), 1u);
    EXPECT_EQ(before->image().at(1, 1), (Pixel{200, 0, 0, 255}));

    // The picture is still in memory, so it is not read a second time.
    writePicture("girl.png", Image(2, 2, {0, 200, 0, 255}));
    Texture* again = cache().textureForFile("girl.png");
    EXPECT_EQ(again, before);
    // One reference for the sprite and one for the cache, which has taken the texture in again.
    EXPECT_EQ(again->refCount(), 2u);
    EXPECT_EQ(cache().textureCount(), 1u);

    // Once nothing holds it, the next lookup reads the file again.
    cache().removeAll();
    // With the cache emptied, this was the last holder. The old texture pointers must not be used
    // from here on.
    sprite->release();
    AutoreleasePool::instance().drain();
    Texture* after = cache().textureForFile("girl.png");
    // Green comes from the file rewritten earlier, which proves that the red picture was really
    // let go.
    EXPECT_EQ(after->image().at(1, 1), (Pixel{0, 200, 0, 255}));
}

TEST_F(TextureCacheTest, InMemoryPicturesAreRegisteredAndReplacedByName) {
    Texture* first = cache().addTexture("spark", Image(1, 1, {1, 2, 3, 4}));
    // Found under its registered name although the asset folder holds no such file, and the empty
    // log at the end confirms that none was looked for.
    EXPECT_EQ(cache().textureForFile("spark"), first);
    // Colour is scaled by alpha 4 of 255, so even the largest channel, 3 * 4 / 255 = 0.05, rounds
    // to zero.
    EXPECT_EQ(first->premultiplied().at(0, 0), (Pixel{0, 0, 0, 4}));
    Texture* second = cache().addTexture("spark", Image(2, 2));
    EXPECT_EQ(cache().findTexture("spark"), second);
    cache().removeTexture("spark");
    // Removing an unknown name does nothing and logs nothing.
    cache().removeTexture("never there");
    EXPECT_EQ(cache().findTexture("spark"), nullptr);
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
}  // namespace eng
