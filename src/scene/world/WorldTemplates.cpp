/*
 * Turns chunk definitions into engine templates whose recipes lay out a chunk only when run on a
 * root object. BuildWorldTemplates creates the shared art first, then the continuations, then the
 * levels that look them up by name, then the start and end chunks. The owned list holds the
 * templates, and the other template members point into it.
 */
#include "scene/world/WorldTemplates.h"

#include <algorithm>

#include "scene/world/ChunkBuilder.h"
#include "scene/world/ChunkLibrary.h"
#include "scene/world/ChunkPlan.h"
#include "scene/world/WorldArt.h"

namespace scene {
namespace {

// The returned pointer stays valid while owned grows, because each template has its own heap
// allocation. The plan is computed once here and shared by both recipes.
const engine::Template* AddTemplate(WorldTemplates& world, const ChunkDef& def,
                                    const std::shared_ptr<const WorldArt>& art, const engine::Template* continuation) {
    // The recipe keeps its own copy of the chunk, so it outlives the library it came from.
    auto chunk = std::make_shared<const ChunkDef>(def);
    auto recipe = std::make_unique<engine::Template>();
    recipe->name = def.name;
    auto plan = std::make_shared<const ChunkPlan>(def);
    // The continuation is captured as a plain pointer, so a recipe must not run once the
    // WorldTemplates owning that continuation is gone.
    recipe->build = [chunk, art, continuation, plan](engine::GameObject& root) {
        ChunkBuilder(*chunk, *art, root).Build(continuation, *plan);
    };
    recipe->parts = [chunk, art, continuation, plan](engine::GameObject& root) {
        // Every part keeps the builder, and the chunk, art and plan it reads, alive until it has run.
        auto builder = std::make_shared<ChunkBuilder>(*chunk, *art, root);
        std::vector<std::function<void()>> parts;
        for (std::function<void()>& part : builder->Parts(continuation, *plan))
            parts.emplace_back([builder, chunk, art, plan, part = std::move(part)] { part(); });
        return parts;
    };
    world.owned.push_back(std::move(recipe));
    return world.owned.back().get();
}

}  // namespace

const engine::Template* WorldTemplates::Find(const std::string& name) const {
    for (const auto& recipe : owned)
        if (recipe->name == name) return recipe.get();
    return nullptr;
}

// A grade listed twice does not repeat a level: with levelGrades 1, 2, 1 and grades 1, 1 the
// result is Levels[0] and Levels[2].
std::vector<const engine::Template*> WorldTemplates::LevelsOfGrades(const std::vector<int>& grades) const {
    std::vector<const engine::Template*> levels;
    for (size_t i = 0; i < Levels.size() && i < levelGrades.size(); ++i)
        if (std::find(grades.begin(), grades.end(), levelGrades[i]) != grades.end()) levels.push_back(Levels[i]);
    return levels;
}

WorldTemplates BuildWorldTemplates(const ChunkLibrary& library) {
    WorldTemplates world;
    const std::shared_ptr<const WorldArt> art = WorldArt::Create();
    world.art = art;
    // Continuations first, so the level recipes can point at them.
    for (const ChunkDef* def : library.OfKind(ChunkKind::Continuation))
        world.continuations.push_back(AddTemplate(world, *def, art, nullptr));
    for (const ChunkDef* def : library.OfKind(ChunkKind::Level)) {
        // A name that Find does not know gives nullptr, the same as a chunk that names no
        // continuation.
        world.Levels.push_back(
            AddTemplate(world, *def, art, def->continuation.empty() ? nullptr : world.Find(def->continuation)));
        // Pushed in step with Levels, since LevelsOfGrades pairs the two by index.
        world.levelGrades.push_back(def->grade);
    }
    if (const auto starts = library.OfKind(ChunkKind::Start); !starts.empty())
        world.startLevel = AddTemplate(world, *starts.front(), art, nullptr);
    if (const auto ends = library.OfKind(ChunkKind::End); !ends.empty())
        world.endLevelTemplate = AddTemplate(world, *ends.front(), art, nullptr);
    return world;
}

}  // namespace scene
