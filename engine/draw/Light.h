#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

namespace nivaro {

/// Light that falls on the models that the cameras of its camera mask show. Ambient light lights every side alike;
/// directional light comes from far away along its direction; a point light shines from where it stands, fading to
/// nothing at its range. A model takes the lights whose light flag its light mask has.
///
///     layer.add<Light>({}, Light::Kind::Directional, colors::white, 0.9f).setDirection({0.8f, -2, -1.5f});
class Light : public Node {
public:
    using Kind = LightSource::Kind;

    Light(Kind kind, Color color, float intensity = 1);

    Kind kind() const { return kind_; }
    /// Where a directional light shines, in its parent's space; any length.
    void setDirection(Vec3 direction) { direction_ = direction; }
    Vec3 direction() const { return direction_; }
    void setRange(float range) { range_ = range; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    float intensity() const { return intensity_; }
    void setLightFlag(unsigned flag) { lightFlag = flag; }
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }

    /// As it shines now, in world space.
    LightSource shining() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    Kind kind_;
    Vec3 direction_{0, 0, -1};
    float intensity_;
    float range_ = 1000;
    unsigned lightFlag = 1;
    bool enabled = true;
};

} // namespace nivaro
