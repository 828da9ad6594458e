#include "engine/core/scene.h"

#include "engine/core/app.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::CreateRoot(std::string name) {
    auto object = std::make_shared<GameObject>(this, std::move(name));
    roots_.push_back(object);
    app_->TreeChanged();
    return *object;
}

}  // namespace engine
