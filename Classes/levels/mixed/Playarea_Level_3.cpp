/*
 * Runs a maze on a Box2D world without gravity. A touch on the dog shows the ball and ties it to
 * the finger with a mouse joint; moves shift the joint's target, and update() steps the world and
 * copies body positions to the sprites. Lifting the finger tests the ball against the food and
 * then resets it. A non-null mouseJoint is what marks a drag in progress.
 */
#include <utility>

#include "Classes/ShapeCache.h"
#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/mixed/Level3Layout.h"
#include "engine/effects/PhysicsDebugDraw.h"
#include "engine/scene/RenderTexture.h"

namespace quillby {
namespace {

using namespace level3;

constexpr Point ballStart{202, 570};
constexpr const char* ballPicture = "Train_font_circle.png";

// Box2D works in metres and the scene in points. Positions are divided here on the way in and
// multiplied by the same factor in update().
b2Vec2 inMetres(Point point) { return {point.x / PixelsPerMetre, point.y / PixelsPerMetre}; }

/// A hedge maze. A touch on the dog brings out a ball, which follows the finger as far as the hedges let it
/// and leaves a trail. Letting go of it on the food wins; anywhere else, the way starts again.
class Playarea_Level_3 final : public LevelFrame {
  FrameDef frame() const override {
    return {.question = Caption{"Find the way.", {536, 700}}, .timerFrameZ = 10, .buttonsY = 725};
  }

  void Create_PlayArea() override {
    // The shapes must be loaded before createBody() asks for them by name.
    ShapeCache::sharedShapeCache().addShapesWithFile("Level3Physics.plist");
    addPicture({"Level_3_Background-Frame.png", groundCentre});
    dogSprite = &addPicture({"Level_3_Dog.png", dogPlace});
    dogFoodSprite = &addPicture({"Level_3_Dog_Food.png", foodPlace});

    createWorld();
    // The sprite's far-off starting position does not matter, since update() moves it to its body.
    createBody(b2_staticBody, mazeCentre, "Level_3_Maze",
               addPicture({"Level_3_Maze.png", {10000, 10000}, 3}));
    ballSprite = &addPicture({.name = ballPicture, .z = 3});
    ballSprite->setScale(ballScale * baseScale);
    ballSprite->setVisible(false);
    ballBody = createBody(b2_dynamicBody, ballStart, "Train_font_circle", *ballSprite);

    trailTexture = &addChild(std::make_shared<engine::RenderTexture>(designSize));
    trailTexture->setPosition(screenCentre);
    fingerProbe = &addPicture({ballPicture, foodPlace});
    fingerProbe->setVisible(false);
    schedule(&Playarea_Level_3::update);
  }

  void createWorld() {
    // Continuous collision keeps a fast ball from jumping through a thin static edge within one
    // step.
    physicsWorld.SetContinuousPhysics(true);
    physicsWorld.SetAllowSleeping(false);
    debugRenderer.SetFlags(b2Draw::e_shapeBit);
    physicsWorld.SetDebugDraw(&debugRenderer);

    const b2BodyDef ground;
    groundBody = physicsWorld.CreateBody(&ground);
    // Two fixtures that share a negative group never collide. Against a fixture of another group,
    // the category and mask bits decide.
    constexpr int16 group = -1;
    // Round the garden. The right edge reaches a little below the bottom one.
    createEdge({garden.x, garden.y}, {garden.maxX(), garden.y}, group);
    createEdge({garden.maxX(), garden.y - 4}, {garden.maxX(), garden.maxY()}, group);
    createEdge({garden.maxX(), garden.maxY()}, {garden.x, garden.maxY()}, group);
    createEdge({garden.x, garden.maxY()}, {garden.x, garden.y}, group);
  }

  void createEdge(Point from, Point to, int16 group) {
    b2EdgeShape edge;
    edge.SetTwoSided(inMetres(from), inMetres(to));
    b2FixtureDef fixture;
    fixture.shape = &edge;
    fixture.filter.groupIndex = group;
    // CreateFixture clones the shape, so the local edge may go out of scope.
    groundBody->CreateFixture(&fixture);
  }

  /// A body of the named shape, which carries `sprite` along.
  b2Body* createBody(b2BodyType type, Point at, const std::string& shape, Sprite& sprite) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = inMetres(at);
    // update() copies position but not angle, so a turning body would no longer match its sprite.
    definition.fixedRotation = true;
    // update() casts this back to a Sprite. The ground body has none and is skipped there, so a
    // sprite must outlive its body's last step.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&sprite);
    b2Body* body = physicsWorld.CreateBody(&definition);
    ShapeCache::sharedShapeCache().addFixturesToBody(*body, shape);
    return body;
  }

  void update(Seconds elapsed) {
    constexpr int velocityIterations = 8;
    constexpr int positionIterations = 1;
    physicsWorld.Step(static_cast<float>(elapsed), velocityIterations, positionIterations);
    for (b2Body* body = physicsWorld.GetBodyList(); body != nullptr; body = body->GetNext()) {
      auto* sprite = reinterpret_cast<Sprite*>(body->GetUserData().pointer);
      if (sprite == nullptr) continue;
      sprite->setPosition(Point{body->GetPosition().x, body->GetPosition().y} * PixelsPerMetre);
      // Only the finger moves the ball: it must not roll on when the finger stops.
      body->SetLinearVelocity(b2Vec2_zero);
    }
  }

  void draw(engine::Graphics& graphics, const engine::Transform& toPixels) override {
    physicsWorld.DebugDraw();
    debugRenderer.flush(graphics, toPixels);
  }

  void puzzleTouchBegan(int finger) override {
    if (isDragging() || !isTouched(*dogSprite)) return;
    TapSound();
    ballSprite->setVisible(true);
    // The body must be under the finger before takeBall() runs. The joint grips whatever point of
    // the body lies at its target when created, here the body's origin.
    ballBody->SetTransform(inMetres(touchLocation), 0);
    takeBall(finger);
  }

  void puzzleTouchMoved(int finger) override {
    if (!holdsBall(finger)) return;
    // The probe is the ball's picture at full size. A finger further off than that has lost the ball.
    fingerProbe->setPosition(touchLocation);
    // The drag itself goes on: the joint keeps its last target, and the ball follows again once
    // the finger comes back within reach.
    if (!ballMeets(*fingerProbe)) return;
    mouseJoint->SetTarget(inMetres(touchLocation));
    // The stamp lands where the ball was after the last step, so the trail shows the ball's path
    // and not the finger's.
    trailTexture->stamp(*ballSprite);
  }

  void puzzleTouchEnded(int finger) override {
    if (!holdsBall(finger)) return;
    if (ballMeets(*dogFoodSprite)) {
      succeed();
      log("Game Complete");
    }
    putBallBack();
  }

  void puzzleTouchCancelled(int finger) override {
    if (holdsBall(finger)) putBallBack();
  }

  void takeBall(int finger) {
    constexpr float hertz = 1000;
    constexpr float dampingRatio = 0.1F;
    b2MouseJointDef joint;
    joint.bodyA = groundBody;
    joint.bodyB = ballBody;
    joint.collideConnected = true;
    joint.target = inMetres(touchLocation);
    // Scaling by mass caps the pull at the same acceleration however heavy the ball's shape is.
    joint.maxForce = 10000 * ballBody->GetMass();
    // Turns the frequency and damping ratio into the joint's own units. The static ground has no
    // mass, so the ball's mass is used.
    b2LinearStiffness(joint.stiffness, joint.damping, hertz, dampingRatio, groundBody, ballBody);
    mouseJoint = static_cast<b2MouseJoint*>(physicsWorld.CreateJoint(&joint));
    draggingFinger = finger;
  }

  void putBallBack() {
    // Clearing the pointer ends the drag for isDragging(). Callers check holdsBall() first, so the
    // joint is never null here.
    physicsWorld.DestroyJoint(std::exchange(mouseJoint, nullptr));
    ballBody->SetTransform(inMetres(ballStart), 0);
    ballSprite->setVisible(false);
    trailTexture->clear();
  }

  bool isDragging() const { return mouseJoint != nullptr; }
  bool holdsBall(int finger) const { return isDragging() && finger == draggingFinger; }
  bool ballMeets(const Sprite& other) const {
    // Bounding boxes are compared, not outlines, so overlapping corners already count as a
    // meeting.
    return ballSprite->boundingBox().intersects(other.boundingBox());
  }

  // The world keeps a plain pointer to this renderer. Declared first, it is destroyed after the
  // world.
  engine::PhysicsDebugDraw debugRenderer{PixelsPerMetre};
  b2World physicsWorld{b2Vec2_zero};
  b2Body* groundBody = nullptr;
  b2Body* ballBody = nullptr;
  b2MouseJoint* mouseJoint = nullptr;
  int draggingFinger = 0;

  Sprite* dogSprite = nullptr;
  Sprite* dogFoodSprite = nullptr;
  Sprite* ballSprite = nullptr;
  Sprite* fingerProbe = nullptr;
  engine::RenderTexture* trailTexture = nullptr;
};

REGISTER_LEVEL(Playarea_Level_3);

}  // namespace
}  // namespace quillby
