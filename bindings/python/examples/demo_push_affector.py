"""Example 74: a mushroom cloud of particles moved only by three push affectors, for thirty
seconds of engine time."""
import qelbind as q
from demo_frame import demo_start, demo_stop

demo_start(q.QEL_EDT_OPENGL, 0, 0, "Example 74: Mushroom cloud with the Push Affector")
q.QelTransparentZWrite()

q.QelAddTestSceneNode()

ps = q.QelAddParticleSystemToScene(0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1)
q.QelSetParticleSize(ps, 15, 15)

record = q.QEL_PARTICLE_EMITTER(
    min_box_x=-7, min_box_y=0, min_box_z=-7, max_box_x=7, max_box_y=7, max_box_z=7,
    # No velocity of their own: only the push affectors move the particles.
    direction_x=0, direction_y=0, direction_z=0,
    min_particles_per_second=10, max_particles_per_second=10,
    min_start_color_red=255, min_start_color_green=255, min_start_color_blue=255,
    max_start_color_red=255, max_start_color_green=255, max_start_color_blue=255,
    min_lifetime=25000, max_lifetime=25000, max_angle_degrees=15)
emitter = q.QelAddParticleEmitter(ps, record)

# lift: up the column around the vertical axis
q.QelAddParticlePushAffector(ps, 0, 0, 0, 0, 20, 0, 100, 0, 20, 0)
# cap: outwards from a centre that follows the rise
cap = q.QelAddParticlePushAffector(ps, 0, 100, 0, 60, 8, 60, 75, 0, 0, 1)
# curl: back towards the axis within a shell from 15 to 50
curl = q.QelAddParticlePushAffector(ps, 0, 50, 0, -8, 0, -8, 50, 15, 0, 1)

texture = q.QelGetTexture("./media/ParticleGrey.tga")
q.QelSetNodeMaterialTexture(ps, texture, 0)
q.QelSetNodeMaterialFlag(ps, q.QEL_EMF_LIGHTING, 0)
q.QelSetNodeMaterialType(ps, q.QEL_EMT_TRANSPARENT_ALPHA_CHANNEL)

q.QelAddCamera(100, 40, 0, 0, 40, 0)

s = 0
while q.QelRunning() == 1 and s < 30:
    q.QelBeginScene(0, 0, 0)
    t = q.QelGetTime()
    y = 0.003 * t + 25.0
    s = t // 1000
    # the rate falls from 20 to 0 over twenty seconds, then is left alone
    if s < 21:
        q.QelSetParticleEmitterMinParticlesPerSecond(emitter, 20 - s)
        q.QelSetParticleEmitterMaxParticlesPerSecond(emitter, 20 - s)
    q.QelSetCenterOfEffect(cap, 0, 50 + y, 0)
    q.QelSetCenterOfEffect(curl, 0, y, 0)
    q.QelDrawScene()
    q.QelEndScene()

demo_stop()
