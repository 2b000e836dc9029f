// The program's identity, as the shell and the run folders read it.
#include "Programme.h"

#include <gtest/gtest.h>
#include <string>

TEST(Programme, WindowAndRunFolder) {
    EXPECT_EQ(std::string("caldrith"), kNomProgramme);
    EXPECT_EQ(std::string("Corrindel"), kTitreFenetre);
    EXPECT_EQ(std::string("data/images/logos/aethercrown.ico"), kIconeFenetre);
}
