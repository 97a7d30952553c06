/*
 * Feeds property list text to parsePlist and checks the tree of PlistValue nodes it returns. One
 * group of tests reads well-formed documents through find and the typed as... accessors. The
 * others expect a null result for malformed input and for entity declarations in the DOCTYPE. Most
 * inputs are wrapped by plistDocument, while the entity tests spell out their own header because
 * they need a custom DOCTYPE.
 */
#include "particle/Plist.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ParticleFixtures.hpp"
#include "support/ScratchDir.hpp"

namespace eng {
namespace {

using testing::plistDocument;

// Every value here must parse, even those without their own check, since one bad number makes
// parsePlist refuse the whole document. The padded 90.5 is covered that way: the second angle key
// hides it, but it still has to be accepted.
TEST(Plist, ReadsEveryValueKindOfARealFile) {
    const std::string xml = plistDocument(R"(<dict>
	<key>configName</key>
	<string>sparkle &amp; shine</string>
	<key>maxParticles</key>
	<integer>-42</integer>
	<key>angle</key>
	<real>  90.5 </real>
	<key>big</key>
	<real>1e3</real>
	<key>on</key>
	<true/>
	<key>off</key>
	<false/>
	<!-- editors leave comments behind -->
	<key>blob</key>
	<data>
	AAEC
	/w==
	</data>
	<key>list</key>
	<array>
		<integer>1</integer>
		<dict><key>inner</key><string></string></dict>
		<array/>
	</array>
	<key>angle</key>
	<real>12</real>
</dict>)");
    const auto root = parsePlist(xml);
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->isDict());

    EXPECT_EQ(*root->find("configName")->asString(), "sparkle & shine");
    EXPECT_EQ(root->find("maxParticles")->type(), PlistValue::Type::Integer);
    EXPECT_EQ(*root->find("maxParticles")->asNumber(), -42);
    EXPECT_DOUBLE_EQ(*root->find("big")->asNumber(), 1000);
    EXPECT_EQ(root->find("on")->asBool(), true);
    EXPECT_EQ(root->find("off")->asBool(), false);
    // The base64 is split over two lines, so whitespace inside data must be skipped: AAEC decodes
    // to 0, 1, 2 and /w== to the single byte 255.
    EXPECT_EQ(*root->find("blob")->asData(), (std::vector<std::uint8_t>{0, 1, 2, 255}));
    // A repeated key keeps its last value.
    EXPECT_DOUBLE_EQ(*root->find("angle")->asNumber(), 12);
    EXPECT_EQ(root->find("missing"), nullptr);
    // find on a value that is not a dictionary gives null, so a lookup on the wrong kind of node
    // can be tested like a missing key.
    EXPECT_EQ(root->find("on")->find("x"), nullptr);

    const auto* list = root->find("list")->asArray();
    ASSERT_TRUE(list);
    // Three entries means the line breaks and tabs between elements did not become values.
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ(*(*list)[0].asNumber(), 1);
    EXPECT_EQ(*(*list)[1].find("inner")->asString(), "");
    EXPECT_TRUE((*list)[2].asArray()->empty());
    // Typed reads of the wrong type say no rather than guess.
    EXPECT_EQ(root->find("blob")->asNumber(), std::nullopt);
    EXPECT_EQ(root->find("list")->asString(), nullptr);
}

// Conversion happens when asNumber is called, not during parsing. The text "two" is therefore a
// valid string that yields nullopt, whereas the same kind of text inside a real element rejects
// the document.
TEST(Plist, NumbersHeldInStringsReadAsNumbers) {
    const auto root = parsePlist(plistDocument("<array><string> 2.5</string><string>two</string></array>"));
    ASSERT_TRUE(root);
    EXPECT_EQ((*root->asArray())[0].asNumber(), 2.5);
    EXPECT_EQ((*root->asArray())[1].asNumber(), std::nullopt);
}

TEST(Plist, RejectsWhatIsNotAPropertyList) {
    // The good document is proved to parse first, so the truncated case can be blamed on the cut
    // and "wrong root" on the missing plist wrapper.
    const std::string good = plistDocument("<dict><key>a</key><real>1</real></dict>");
    ASSERT_TRUE(parsePlist(good));
    const struct {
        const char* what;
        std::string xml;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not xml", "maxParticles = 10"},
        {"wrong root", "<dict><key>a</key><real>1</real></dict>"},
        {"other root", "<root><dict/></root>"},
        {"empty plist", plistDocument("")},
        {"two values", plistDocument("<dict/><dict/>")},
        {"key without value", plistDocument("<dict><key>a</key></dict>")},
        {"value without key", plistDocument("<dict><real>1</real><real>2</real></dict>")},
        {"stray text in dict", plistDocument("<dict>oops<key>a</key><real>1</real></dict>")},
        {"unknown element", plistDocument("<dict><key>a</key><float>1</float></dict>")},
        {"bad integer", plistDocument("<integer>12abc</integer>")},
        {"empty integer", plistDocument("<integer></integer>")},
        {"bad real", plistDocument("<real>fast</real>")},
        {"element in string", plistDocument("<string>a<b/>c</string>")},
        {"bad base64", plistDocument("<data>AA$=</data>")},
        {"text in true", plistDocument("<true>yes</true>")},
    };
    for (const auto& c : cases) EXPECT_FALSE(parsePlist(c.xml)) << c.what;
}

TEST(Plist, NeverReadsExternalEntities) {
    const testing::ScratchDir dir;
    // The file has to exist with known content, otherwise the check below would pass simply
    // because there was nothing to read.
    const auto secret = dir.path() / "plist_secret.txt";
    { std::ofstream(secret) << "TOPSECRET"; }
    const std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [<!ENTITY leak SYSTEM \"file://" +
                            secret.string() + "\">]>\n<plist><string>&leak;</string></plist>";
    const auto root = parsePlist(xml);
    // Either refused outright or left unexpanded: the file's content must not come through.
    if (root && root->asString()) {
        EXPECT_EQ(root->asString()->find("TOPSECRET"), std::string::npos);
    }
}

TEST(Plist, RefusesEntityReferences) {
    // Ten levels of ten references each would expand to 10^10 bytes if we substituted them.
    std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\">";
    for (char c = 'b'; c <= 'j'; ++c) {
        std::string refs;
        // c - 1 is an int, so it is cast back to char before being appended. For c = 'b' this
        // builds "&a;" ten times.
        for (int i = 0; i < 10; ++i) refs += std::string("&") + static_cast<char>(c - 1) + ";";
        xml += std::string("<!ENTITY ") + c + " \"" + refs + "\">";
    }
    xml += "]>\n<plist><string>&j;</string></plist>";
    // Expects outright refusal, unlike the external entity test, which also accepts a reference
    // left unexpanded.
    EXPECT_FALSE(parsePlist(xml));
}

}  // namespace
}  // namespace eng
