// Ships assembled from parts: repeatable choice of templates and names, the wings on
// every wing port with their mirror images, the muzzles, the collision box and the size.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/core/play_field.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {
namespace {

// Builds enemy ships with AssembleShip and inspects the finished objects: which templates and
// names a level and planet lead to, how wings and muzzles follow from the cockpit's ports, and
// what collision boxes and overall reach result. FromTables leaves the choice of parts to the
// level, the fixture's Ship names them outright, and one-element tables pin them to a given
// template. Start comes first in each test, because the part tables and the parent transform are
// taken from the spawner.
class Assembly : public EnemiesTest {
protected:
    // Passes the spawner's full tables, so the choice of parts is left to AssembleShip. The ship
    // stands nine units above the origin, nose toward it and top toward kBack. Each call builds
    // another ship at the same point and leaves the earlier ones in place.
    AssembledShip FromTables(int shipLevel, int planet) {
        const engine::Vec3 at{0.0f, 9.0f, 0.0f};
        return AssembleShip(scene(),
                            ShipPartTables{spawner().cockpits, spawner().wings, spawner().tails},
                            &spawner(), shipLevel, planet, false, 1, at,
                            engine::LookRotation(-at, engine::kBack), &spawner().transform());
    }
};

// Splits on whitespace, so a run of spaces gives no empty words and an empty string gives an empty
// list.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST_F(Assembly, TheSameLevelAndPlanetGiveTheSamePartsNameAndScale) {
    Start();
    for (int lvl : {0, 7, 12, 31}) {
        for (int planet : {0, 2}) {
            SCOPED_TRACE("level " + std::to_string(lvl) + " planet " + std::to_string(planet));
            const AssembledShip a = FromTables(lvl, planet);
            // Moving the shared generator to an unrelated state shows that the second ship depends
            // on level and planet alone, not on draws left over from the first.
            engine::Random::InitState(987);  // whatever the generator did in between
            const AssembledShip b = FromTables(lvl, planet);
            ASSERT_TRUE(a.cockpit && b.cockpit);
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.cockpit->gameObject().name, a.name);
            EXPECT_EQ(a.wing->gameObject().name, b.wing->gameObject().name);
            EXPECT_EQ(a.tail->gameObject().name, b.tail->gameObject().name);
            EXPECT_EQ(a.cockpit->scaleFactor, b.cockpit->scaleFactor);
            // After assembly the cockpit carries the scale of the whole ship, the product of the
            // other two: a wing of 1.5 and a tail of 2 would make it 3. The product is rounded,
            // hence the float comparison, while two identical builds above must agree exactly.
            EXPECT_FLOAT_EQ(a.cockpit->scaleFactor, a.wing->scaleFactor * a.tail->scaleFactor);
            EXPECT_EQ(a.cockpit->maxHealth, b.cockpit->maxHealth);
        }
    }
}

TEST_F(Assembly, TheNameIsCockpitTailAndWingNamesAtTheShipLevel) {
    Start();
    const AssembledShip ship = FromTables(20, 0);
    ASSERT_TRUE(ship.cockpit);
    const std::vector<std::string> words = Words(ship.name);
    // Stops the test here on a wrong count, since the checks below index words 0 to 2. It also
    // means that a single part's name may not contain a space.
    ASSERT_EQ(words.size(), 3u);
    auto listed = [](const NamedPart& p, const std::string& w) {
        return std::find(p.possibleNames.begin(), p.possibleNames.end(), w) !=
               p.possibleNames.end();
    };
    EXPECT_TRUE(listed(*ship.cockpit, words[0]));
    EXPECT_TRUE(listed(*ship.tail, words[1]));
    EXPECT_TRUE(listed(*ship.wing, words[2]));
    // Asking the cockpit again at the same level must return the word already used in the ship's
    // name, so GetName may not give a fresh random pick on each call.
    EXPECT_EQ(words[0], ship.cockpit->GetName(20));
}

TEST_F(Assembly, EveryTemplateHasEnoughOriginalNamesAndAScale) {
    Start();
    std::set<std::string> all;
    std::size_t total = 0;
    for (auto* table : {&spawner().cockpits, &spawner().wings, &spawner().tails}) {
        // The unlocking test below works with six templates per table, the number at which its
        // limit stops growing.
        ASSERT_GE(table->size(), 6u);
        for (const engine::Prefab& p : *table) {
            // A prefab is a name and a function that fills in an object, so the names and scale
            // can be read only from an instance.
            engine::GameObject& o =
                scene().Instantiate(p, engine::Vec3{0.0f, 30.0f, 0.0f}, engine::kIdentity);
            const auto* part = o.GetComponent<NamedPart>();
            ASSERT_TRUE(part) << p.name;
            EXPECT_GE(part->possibleNames.size(), 8u) << p.name;
            for (const std::string& n : part->possibleNames) {
                EXPECT_EQ(Words(n).size(), 1u) << n;  // three words make a ship's name
                all.insert(n);
                ++total;
            }
            // The scale is checked only on templates that carry an EnemyPart. Zero would wipe out
            // the whole ship, because the part scales are multiplied together.
            if (const auto* ep = o.GetComponent<EnemyPart>()) {
                EXPECT_GT(ep->scaleFactor, 0.0f) << p.name;
            }
        }
    }
    // The set drops duplicates while total counts every entry, so the two agree only if names are
    // unique across all three tables, not just within one template.
    EXPECT_EQ(all.size(), total);  // no name is used twice
}

TEST_F(Assembly, LowLevelsUseOnlyTheFirstTemplatesAndHigherLevelsUnlockMore) {
    Start();
    // Levels 4 and 5 lie on either side of a step, and 40 is far past the point where everything
    // is unlocked.
    const int counts[] = {0, 4, 5, 10, 15, 40};
    for (int lvl : counts) {
        // Integer division opens one more template every five levels: level 0 gives 10 / 5 = 2,
        // level 4 still 14 / 5 = 2, level 5 gives 3, and level 40 gives 10, cut to 6.
        const int unlocked = std::min((lvl + 10) / 5, 6);
        // The pick is random, so each level is tried with forty fixed seeds, which keeps a failure
        // repeatable.
        for (int seed = 0; seed < 40; ++seed) {
            engine::Random::InitState(seed);
            const int i = PickPartIndex(lvl, 6);
            EXPECT_GE(i, 0);
            EXPECT_LT(i, unlocked) << "level " << lvl;
        }
    }
}

TEST_F(Assembly, TwoWingPortsGiveFourWingsTwoOfThemMirroredAndTheirMuzzles) {
    Start();
    const AssembledShip ship = Ship(kManta, kBuzz, kSpark);
    ASSERT_TRUE(ship.wing);
    std::vector<engine::GameObject*> wings;
    for (engine::Transform* c : ship.wing->transform().Children())
        if (c->gameObject().CompareTag("EnmWing")) wings.push_back(&c->gameObject());
    // Each port takes a wing and its mirror image, so two ports make 2 × 2 = 4.
    ASSERT_EQ(wings.size(), 4u);
    int mirrored = 0;
    // A mirror image is the same wing with a negative local x scale, which is how it is told apart
    // here.
    for (engine::GameObject* w : wings) mirrored += w->transform().LocalScale().x < 0.0f ? 1 : 0;
    EXPECT_EQ(mirrored, 2);
    EXPECT_EQ(ship.wing->gunPorts.size(), 8u);  // two muzzles on each buzz rail
    // The tail's pieces carry a different tag, so code that looks for EnmWing passes them over.
    for (engine::Transform* c : ship.tail->transform().Children())
        EXPECT_EQ(c->gameObject().tag, "EnmElse");
}

TEST_F(Assembly, ACockpitWithoutWingPortsFiresOnlyFromItsOwnGunPorts) {
    Start();
    // The smallest usable cockpit: an Enemy and one muzzle half a unit ahead of it, with no wing
    // ports.
    engine::Prefab bare{
        "Bare", [](engine::GameObject& o) {
            o.AddComponent<Enemy>();
            o.CreateChild("GunPort").transform().SetLocalPosition(engine::Vec3{0, 0, 0.5f});
        }};
    // Tables of one entry leave AssembleShip nothing to choose, whatever the level.
    cockpit_ = {bare};
    wing_ = {spawner().wings[kNeedle]};
    tail_ = {spawner().tails[kSpark]};
    const AssembledShip ship =
        AssembleShip(scene(), ShipPartTables{cockpit_, wing_, tail_}, &spawner(), 0, 0, false, 1,
                     engine::Vec3{0, 8, 0}, engine::kIdentity, nullptr);
    ASSERT_TRUE(ship.wing);
    // The wing object exists even without ports, because it holds the list of muzzles; it just has
    // no wing pieces under it.
    EXPECT_EQ(ship.wing->transform().ChildCount(), 0);
    ASSERT_EQ(ship.wing->gunPorts.size(), 1u);
    // The muzzle still hangs from the cockpit: the wing refers to it without taking it over.
    EXPECT_EQ(ship.wing->gunPorts[0]->transform().Parent(), &ship.cockpit->transform());
}

// A hand-made enemy: its own hull at the origin, a wing at x = 1 with its mirror image at
// x = −1, and an untagged piece at x = 0.5 after them.
TEST_F(Assembly, GenerateColliderBuildsOneBoxPerMeshWithMirroredCentres) {
    Start();
    const engine::MeshPtr unit = engine::gen::Box(engine::Vec3{0.4f, 0.1f, 0.2f});
    engine::GameObject& root = scene().CreateObject("Hand-made");
    // The root is moved and turned so that world and local coordinates differ. The wing at local
    // (1, 0.2) is at about (3.64, 4.80) in the world, yet the boxes must be centred in the root's
    // own frame.
    root.transform().SetPosition(engine::Vec3{3.0f, 4.0f, 0.0f});
    root.transform().SetRotation(engine::Euler(0, 0, 40));
    auto& e = root.AddComponent<Enemy>();
    root.AddComponent<engine::MeshRenderer>().mesh = unit;
    auto piece = [&](const char* name, float x, const char* tag) -> engine::GameObject& {
        engine::GameObject& o = root.CreateChild(name);
        o.tag = tag;
        o.transform().SetLocalPosition(engine::Vec3{x, 0.2f, 0.3f});
        o.AddComponent<engine::MeshRenderer>().mesh = unit;
        return o;
    };
    // The order of these calls matters, because the sign used for a box depends on the wings
    // before it. A fin placed between the two wings would come out at +0.5 instead of −0.5.
    piece("Wing", 1.0f, "EnmWing");
    piece("Mirror", -1.0f, "EnmWing").transform().SetLocalScale(engine::Vec3{-1, 1, 1});
    piece("Fin", 0.5f, "Untagged");
    // A child without a renderer gets no box, so the count below stays at four: hull, wing, mirror
    // and fin.
    root.CreateChild("NoMesh");

    e.GenerateCollider(true);
    ASSERT_EQ(e.meshObjects.size(), 4u);
    // The hull comes first, and the boxes follow the order of meshObjects, so one index serves for
    // both.
    EXPECT_EQ(e.meshObjects[0].Get(), &root);
    const std::vector<engine::BoxCollider*> boxes = root.GetComponents<engine::BoxCollider>();
    ASSERT_EQ(boxes.size(), 4u);
    // (mesh centre x + local x) × s, s = −1 until a wing flips it: hull −0, wing −1,
    // mirror +(−1), fin −0.5.
    const float expectedX[] = {0.0f, -1.0f, -1.0f, -0.5f};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        EXPECT_TRUE(boxes[i]->isTrigger);
        EXPECT_FLOAT_EQ(boxes[i]->center.x, expectedX[i]);
        EXPECT_FLOAT_EQ(boxes[i]->center.y, i == 0 ? 0.0f : 0.2f);
        EXPECT_FLOAT_EQ(boxes[i]->center.z, i == 0 ? 0.0f : 0.3f);
        // The boxes are larger than the mesh in two directions: 0.4 becomes 0.48 in x and 0.1
        // becomes 0.5 in y, while z stays 0.2. The mirror's scale of −1 must not make its size
        // negative.
        EXPECT_NEAR(boxes[i]->size.x, 0.4f * 1.2f, 1e-5f);
        EXPECT_NEAR(boxes[i]->size.y, 0.1f * 5.0f, 1e-5f);
        EXPECT_NEAR(boxes[i]->size.z, 0.2f, 1e-5f);
    }
    // The fitting boxes were taken off the pieces again.
    for (std::size_t i = 1; i < e.meshObjects.size(); ++i)
        EXPECT_FALSE(e.meshObjects[i]->GetComponent<engine::BoxCollider>());
    const auto* body = root.GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    // While the enemy lives its transform is set by code, so the body must not be moved by forces
    // or gravity; it is there for the trigger contacts.
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    // Building the boxes must leave the ship where it was, in position and in angle.
    EXPECT_NEAR(root.transform().Position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(root.transform().EulerAngles().z, 40.0f, 1e-3f);
}

TEST_F(Assembly, AnAssembledShipsWingBoxesMirrorEachOther) {
    Start();
    const AssembledShip ship = Ship(kDread, kSeeker, kComet);
    ASSERT_TRUE(ship.cockpit);
    const std::vector<engine::BoxCollider*> boxes =
        ship.cockpit->gameObject().GetComponents<engine::BoxCollider>();
    ASSERT_EQ(boxes.size(), ship.cockpit->meshObjects.size());
    ASSERT_EQ(boxes.size(), 6u);  // hull, four wings, tail
    // A wing and its mirror are neighbours in the list, so the loop compares boxes 1 with 2 and 3
    // with 4, leaving out the hull at 0 and the tail at 5.
    for (std::size_t i = 1; i + 1 < 5; i += 2) {
        EXPECT_NEAR(boxes[i]->center.x, -boxes[i + 1]->center.x, 1e-5f);
        // Without this, two boxes both centred on x = 0 would pass as mirror images.
        EXPECT_GT(std::abs(boxes[i]->center.x), 0.1f);
    }
}

TEST_F(Assembly, MakingGenerateColliderWithoutBoxesOnlyCollectsTheMeshes) {
    Start();
    engine::GameObject& root = scene().CreateObject("Orb");
    auto& e = root.AddComponent<Enemy>();
    root.AddComponent<engine::MeshRenderer>().mesh = engine::gen::Sphere(0.3f, 8, 4);
    e.GenerateCollider(false);
    EXPECT_EQ(e.meshObjects.size(), 1u);
    EXPECT_TRUE(root.GetComponents<engine::BoxCollider>().empty());
}

// The camera keeps the outermost orbit clear of the interface by the largest enemy's ball,
// so no ship, not even the largest mini-boss of every part, may reach beyond it; and the ball
// is no larger than that ship needs, or the view would stand back for nothing.
TEST_F(Assembly, EveryShipAsAMiniBossFitsTheLargestEnemysBallAndTheLargestFillsIt) {
    Start();
    const EnemiesMan& s = spawner();
    const engine::Vec3 at{0.0f, 9.0f, 0.0f};
    float largest = 0.0f;
    for (const engine::Prefab& cockpit : s.cockpits)
        for (const engine::Prefab& wing : s.wings)
            for (const engine::Prefab& tail : s.tails) {
                // One-element views fix the combination, and the flag true asks for the mini-boss
                // size, the largest a ship is built in.
                const AssembledShip ship =
                    AssembleShip(scene(), ShipPartTables{{&cockpit, 1}, {&wing, 1}, {&tail, 1}},
                                 &spawner(), 0, 0, true, 1, at,
                                 engine::LookRotation(-at, engine::kBack), &spawner().transform());
                ASSERT_TRUE(ship.cockpit);
                float reach = 0.0f;
                for (const auto* mr :
                     ship.cockpit->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
                    // Effects do not count toward the ship's size, and a renderer without a mesh
                    // has no points to measure.
                    if (mr->gameObject().CompareTag("Effect") || !mr->mesh) continue;
                    // The world matrix includes scale and mirroring. Measuring vertices is enough,
                    // since the point of a triangle farthest from a given centre is one of its
                    // corners.
                    const engine::Mat4& m = mr->transform().LocalToWorldMatrix();
                    for (const engine::Vec3& v : mr->mesh->positions)
                        reach = std::max(reach,
                                         glm::length(engine::Vec3{m * engine::Vec4{v, 1.0f}} - at));
                }
                EXPECT_LE(reach, kLargestEnemyRadius) << ship.name;
                largest = std::max(largest, reach);
                scene().Destroy(ship.cockpit->gameObject());
            }
    // Allows three percent of slack: with a radius of 2 the largest ship would have to reach
    // beyond 1.94. Empty tables would fail here too, as largest would still be 0.
    EXPECT_GT(largest, kLargestEnemyRadius * 0.97f) << "the largest ship reaches " << largest;
}

}  // namespace
}  // namespace game::testing
