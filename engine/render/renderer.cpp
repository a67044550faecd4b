/*
 * Tracks the live renderers in one shared list and gives each a material that is created or copied
 * only when needed. A renderer remembers its own slot, so leaving the list needs no search, and
 * owned_ tells GetMaterial whether the material must still be copied before it is handed out for
 * writing.
 */
#include "engine/render/renderer.hpp"

namespace engine {

Renderer::Renderer() : registryIndex_(all_.size()) { all_.push_back(this); }

Renderer::~Renderer() {
    // Swap-remove keeps destruction cheap when pools of bullets come and go.
    Renderer* last = all_.back();
    // With A, B, C in the list, destroying A moves C to slot 0; destroying C just assigns it to
    // itself before the pop.
    all_[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all_.pop_back();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    material_ = std::move(material);
    owned_ = false;
}

Material& Renderer::GetMaterial() {
    EnsureMaterial();
    if (!owned_) {
        material_ = std::make_shared<Material>(*material_);
        material_->name += " (Instance)";
        owned_ = true;
    }
    return *material_;
}

void Renderer::SetMaterial(const Material& material) {
    material_ = std::make_shared<Material>(material);
    owned_ = true;
}

MaterialPtr Renderer::DefaultMaterial() const { return std::make_shared<Material>("Default"); }

void Renderer::EnsureMaterial() const {
    if (!material_) {
        material_ = DefaultMaterial();
        owned_ = true;
    }
}

}  // namespace engine
