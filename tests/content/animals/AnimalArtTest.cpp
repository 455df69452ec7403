/*
 * Checks the painted art of the shipped animals, their goods, the chaser and the hearts by
 * counting pixels rather than by comparing with stored pictures. The catalogue and one standing
 * picture per animal are built on first use and shared by the tests, in the same order, so an
 * index names the same animal in both. One counter measures how much of a picture is solid,
 * another how far two pictures differ, and the tests set limits on those counts. Sprite tests ask
 * whether a sprite is painted before they read its pixels, because reading them paints it.
 */
#include <gtest/gtest.h>

#include <string>

#include "BuildPaths.h"
#include "scene/animals/AnimalCatalog.h"
#include "scene/animals/EnumNames.h"
#include "scene/art/AnimalPainter.h"
#include "scene/art/AnimalSprites.h"
#include "scene/art/GoodsPainter.h"
#include "scene/art/RunSprites.h"

using namespace scene;
using engine::Image;

namespace {

// Reads opacity from the low byte of each packed pixel; a value of exactly 128 does not count.
int OpaquePixels(const Image& image) {
    int n = 0;
    for (uint32_t p : image.Pixels()) n += (p & 0xFF) > 128;
    return n;
}

// Pixels whose colour or opacity differs by more than a faint amount.
int DifferingPixels(const Image& a, const Image& b) {
    // The loops run over the size of the first picture, so the second must be at least as large.
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            // Colours are weighted by their opacity first, so two fully clear pixels match
            // whatever colour they hold. Two opaque pixels that differ by 0.04 in red, green and
            // blue sum to 0.12 and count as alike; at 0.06 each the sum is 0.18 and they count as
            // different.
            const engine::Color p = a.Get(x, y), q = b.Get(x, y);
            const float d = std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) +
                            std::abs(p.b * p.a - q.b * q.a) + std::abs(p.a - q.a);
            n += d > 0.15f;
        }
    return n;
}

// Loaded once, on the first call. Load errors are not reported here; a catalogue of the wrong
// length shows up in the count of 86 below.
const AnimalCatalog& Shipped() {
    static const AnimalCatalog catalog = [] {
        std::vector<engine::ContentError> errors;
        return AnimalCatalog::Load(CD_CONTENT_DIR, errors);
    }();
    return catalog;
}

// Painted once and kept, since several tests compare against these pictures. They follow the
// catalogue's order, so entry i belongs to animal i.
const std::vector<Image>& ShippedPictures() {
    static const std::vector<Image> pictures = [] {
        std::vector<Image> out;
        for (const AnimalDef& def : Shipped().Animals()) out.push_back(AnimalPainter::Paint(def.look));
        return out;
    }();
    return pictures;
}

TEST(AnimalArt, EveryShippedLookPaintsASolidAnimalInsideItsPicture) {
    // A wrong count stops the test here, before the loop.
    ASSERT_EQ(ShippedPictures().size(), 86u);
    for (std::size_t i = 0; i < ShippedPictures().size(); ++i) {
        const Image& picture = ShippedPictures()[i];
        const std::string& name = Shipped().Animals()[i].name;
        EXPECT_EQ(picture.Width(), AnimalPainter::kDefaultSize);
        EXPECT_EQ(picture.Height(), AnimalPainter::kDefaultSize);
        // At least a tenth of the square is animal, and the corners stay clear.
        EXPECT_GT(OpaquePixels(picture), 96 * 96 / 10) << name;
        // The opacity must be exactly zero, so even a faint edge reaching the top corners fails.
        EXPECT_EQ(picture.Get(0, 0).a, 0.0f) << name;
        EXPECT_EQ(picture.Get(95, 0).a, 0.0f) << name;
    }
}

TEST(AnimalArt, NoTwoLooksPaintAlike) {
    const auto& pictures = ShippedPictures();
    // Starting j after i takes each pair once and never a picture with itself: 86 animals make 86
    // * 85 / 2 = 3655 comparisons.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(DifferingPixels(pictures[i], pictures[j]), 150)
                << Shipped().Animals()[i].name << " and " << Shipped().Animals()[j].name << " look too alike";
}

TEST(AnimalArt, SpritesHaveTheirWorldSizeAndPaintOnlyWhenAsked) {
    const AnimalDef& chicken = Shipped().Animals().front();
    const auto sprite = MakeAnimalSprite(chicken);
    EXPECT_EQ(sprite->Size(), (engine::Vec2{0.32f, 0.32f}));
    EXPECT_EQ(sprite->Name(), "animal Chicken");
    // Must come before the first read of the pixels, which does the painting.
    EXPECT_FALSE(sprite->Painted());
    EXPECT_EQ(DifferingPixels(sprite->Pixels(), ShippedPictures().front()), 0);
    EXPECT_TRUE(sprite->Painted());

    const auto goods = MakeGoodsSprites(chicken);
    // Entry 0 is the plain goods, entry 1 the golden one.
    EXPECT_EQ(goods[0]->Size(), (engine::Vec2{0.16f, 0.16f}));
    EXPECT_EQ(goods[0]->Name(), "goods egg");
    EXPECT_EQ(goods[1]->Name(), "goods golden egg");
    EXPECT_FALSE(goods[0]->Painted());
    EXPECT_GT(DifferingPixels(goods[0]->Pixels(), goods[1]->Pixels()), 100) << "gold goods stand out";
}

// Opaque pixels in the rows from `from` up to (not including) `to`.
int OpaqueInRows(const Image& image, int from, int to) {
    int n = 0;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < image.Width(); ++x) n += image.Get(x, y).a > 0.5f;
    return n;
}

TEST(AnimalArt, EveryShippedAnimalRunsInPosesOfItsOwnPicture) {
    for (std::size_t i = 0; i < Shipped().Animals().size(); ++i) {
        const AnimalLook& look = Shipped().Animals()[i].look;
        SCOPED_TRACE(Shipped().Animals()[i].name);
        const Image& stand = ShippedPictures()[i];
        const Image runA = AnimalPainter::Paint(look, AnimalPainter::kDefaultSize, Pose::RunA);
        const Image runB = AnimalPainter::Paint(look, AnimalPainter::kDefaultSize, Pose::RunB);
        const Image air = AnimalPainter::Paint(look, AnimalPainter::kDefaultSize, Pose::Air);
        // Turning a picture of 96 rows upside down moves row y to row 95 - y, so the standing rows
        // 88 to 95 land on rows 7 to 0. The check below wants the two counts exactly equal.
        const Image dead = AnimalPainter::Paint(look, AnimalPainter::kDefaultSize, Pose::Dead);
        // The two running frames differ (legless animals bob), and a leap is not a stand.
        EXPECT_GT(DifferingPixels(runA, runB), 60);
        EXPECT_GT(DifferingPixels(stand, air), 60);
        // Still the same animal: about as much of it in every pose.
        for (const Image* pose : {&runA, &runB, &air, &dead})
            EXPECT_NEAR(OpaquePixels(*pose), OpaquePixels(stand), OpaquePixels(stand) * 0.2);
        // Dead, it lies on its back: what stood on the bottom rows is on the top rows.
        EXPECT_EQ(OpaqueInRows(dead, 0, 8), OpaqueInRows(stand, 88, 96));
    }
}

TEST(AnimalArt, RunSpritesHaveTheirWorldSizeAndPaintOnlyWhenAsked) {
    const AnimalDef& chicken = Shipped().Animals().front();
    const auto runA = MakePoseSprite(chicken.name, chicken.look, Pose::RunA);
    EXPECT_EQ(runA->Size(), MakeAnimalSprite(chicken)->Size());
    EXPECT_EQ(runA->Name(), "animal Chicken run-a");
    const auto chaser = MakeChaserSprite(Pose::RunB);
    EXPECT_EQ(chaser->Size(), kChaserSpriteSize);
    const auto hearts = MakeHeartLossSprites();
    ASSERT_EQ(hearts.size(), 3u);
    for (const auto* sprite : {runA.get(), chaser.get(), hearts[0].get()}) EXPECT_FALSE(sprite->Painted());

    EXPECT_EQ(
        DifferingPixels(runA->Pixels(), AnimalPainter::Paint(chicken.look, AnimalPainter::kDefaultSize, Pose::RunA)),
        0);
    // The unnamed standing sprite lives until the whole comparison is done, so its pixels can be
    // read here.
    EXPECT_GT(DifferingPixels(chaser->Pixels(), MakeChaserSprite(Pose::Stand)->Pixels()), 30) << "the farmer runs";
    // The heart fades as it rises.
    EXPECT_GT(OpaquePixels(hearts[0]->Pixels()), 200);
    // Fading shows as a lower count because pixels at or below 128 in opacity drop out of it.
    EXPECT_LT(OpaquePixels(hearts[2]->Pixels()), OpaquePixels(hearts[0]->Pixels()));
}

TEST(GoodsArt, EveryShapePaintsSomethingOfItsOwn) {
    std::vector<Image> pictures;
    for (std::size_t i = 0; i < kGoodsShapeNames.size(); ++i) {
        // The index is cast straight to the shape, so the names must stand in the enum's order.
        // Every shape gets the same colour, which leaves only the shape to make pictures differ.
        const GoodsDef goods{"x", static_cast<GoodsShape>(i), engine::Color::FromHex(0x4A90D9)};
        pictures.push_back(GoodsPainter::Paint(goods, false));
        EXPECT_GT(OpaquePixels(pictures.back()), 48 * 48 / 10) << kGoodsShapeNames[i];
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(DifferingPixels(pictures[i], pictures[j]), 40)
                << kGoodsShapeNames[i] << " vs " << kGoodsShapeNames[j];
}

// A plain look on which every part has room to show, with distinct colours for every role.
AnimalLook BaseLook(BodyShape body = BodyShape::Long) {
    // Head and limbs share the body's colour; belly, accent, pattern and accessory each have their
    // own. Fields not set here keep their defaults.
    AnimalLook look;
    look.body = body;
    look.bodyColor = engine::Color::FromHex(0xC8894E);
    look.bellyColor = engine::Color::FromHex(0xF1D9B5);
    look.accentColor = engine::Color::FromHex(0x2B6CB0);
    look.headColor = look.bodyColor;
    look.limbColor = look.bodyColor;
    look.patternColor = engine::Color::FromHex(0x5A2D0C);
    look.accessoryColor = engine::Color::FromHex(0xE53935);
    look.face = FaceKind::None;
    return look;
}

// Every value of a part paints differently from every other value of the same part.
template <typename E, std::size_t N>
void ExpectEveryChoiceShows(const std::array<std::string_view, N>& names,
                            const std::function<void(AnimalLook&, E)>& set, AnimalLook base = BaseLook()) {
    std::vector<Image> pictures;
    for (std::size_t i = 0; i < N; ++i) {
        // Each value starts from a fresh copy of the base, so no earlier choice carries over and
        // only the part under test changes.
        AnimalLook look = base;
        set(look, static_cast<E>(i));
        pictures.push_back(AnimalPainter::Paint(look));
    }
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            EXPECT_GT(DifferingPixels(pictures[i], pictures[j]), 6)
                << names[i] << " and " << names[j] << " paint alike";
}

TEST(AnimalArt, EveryChoiceOfEveryPartShows) {
    // The enum type is spelled out because it cannot be deduced from a lambda; the number of
    // values comes from the names array.
    ExpectEveryChoiceShows<BodyShape>(kBodyShapeNames, [](AnimalLook& l, BodyShape v) { l.body = v; });
    ExpectEveryChoiceShows<Coat>(kCoatNames, [](AnimalLook& l, Coat v) { l.coat = v; });
    ExpectEveryChoiceShows<EarKind>(kEarNames, [](AnimalLook& l, EarKind v) { l.ears = v; });
    ExpectEveryChoiceShows<HornKind>(kHornNames, [](AnimalLook& l, HornKind v) { l.horns = v; });
    ExpectEveryChoiceShows<FaceKind>(kFaceNames, [](AnimalLook& l, FaceKind v) { l.face = v; });
    ExpectEveryChoiceShows<TailKind>(kTailNames, [](AnimalLook& l, TailKind v) { l.tail = v; });
    ExpectEveryChoiceShows<PatternKind>(kPatternNames, [](AnimalLook& l, PatternKind v) { l.pattern = v; });
    ExpectEveryChoiceShows<EyeKind>(kEyeNames, [](AnimalLook& l, EyeKind v) { l.eyes = v; });
}

TEST(AnimalArt, EveryAccessoryShowsOnAnAnimalWithoutIt) {
    const Image bare = AnimalPainter::Paint(BaseLook());
    for (std::size_t i = 0; i < kAccessoryNames.size(); ++i) {
        AnimalLook look = BaseLook();
        // Replaces the whole list, so the look wears this accessory alone.
        look.accessories = {static_cast<Accessory>(i)};
        EXPECT_GT(DifferingPixels(AnimalPainter::Paint(look), bare), 6) << kAccessoryNames[i] << " paints nothing";
    }
}

TEST(AnimalArt, SizeScalesAboutTheFeetAndAlphaFades) {
    AnimalLook small = BaseLook(), ghost = BaseLook();
    small.size = 0.6f;
    ghost.alpha = 0.5f;
    const Image full = AnimalPainter::Paint(BaseLook());
    // Scaling both sides by 0.6 leaves about 0.36 of the area: 5000 solid pixels would become
    // about 1800, well under the limit of 2500.
    EXPECT_LT(OpaquePixels(AnimalPainter::Paint(small)), OpaquePixels(full) / 2);
    // The feet stay on the bottom rows whatever the size.
    auto lowestRow = [](const Image& image) {
        // Searches upwards from the bottom row and stops at the first solid pixel; a picture
        // without one gives -1.
        for (int y = image.Height() - 1; y >= 0; --y)
            for (int x = 0; x < image.Width(); ++x)
                if (image.Get(x, y).a > 0.5f) return y;
        return -1;
    };
    EXPECT_NEAR(lowestRow(AnimalPainter::Paint(small)), lowestRow(full), 2);
    const Image faded = AnimalPainter::Paint(ghost);
    // Compares one pixel inside the body: if it is fully opaque at full alpha, the faded one must
    // lie within 0.02 of 0.5.
    EXPECT_NEAR(faded.Get(48, 60).a, full.Get(48, 60).a * 0.5f, 0.02f);
}

}  // namespace
