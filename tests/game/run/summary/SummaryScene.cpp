/*
 * Records a test failure when the built scene lacks a needed part.
 */
#include "SummaryScene.h"

#include <gtest/gtest.h>

namespace summary_test {

SummaryScene::SummaryScene() {
    EXPECT_TRUE(gm && end && counter && gm->animal_M && gm->animal_M->currentAnimalPicture);
}

}  // namespace summary_test
