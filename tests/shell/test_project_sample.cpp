// The bundled sample project: a complete project naming the sample database beside the
// program, propane and the Peng-Robinson equation of state.
#include "shell/ProjectFile.h"

#include "test_project_fakes.h"

namespace {

class SampleProjectFile : public ProjectEnvironment {};

TEST_F(SampleProjectFile, LoadsPropaneWithPengRobinson)
{
    addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
    QFile sample(QString(ORVA_SOURCE_DIR) + "/data/Sample.QC6");
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    writeFile("Sample.QC6", sample.readAll().toStdString());

    bool ok = false;
    LoadProjectFile(path("Sample.QC6"), ProjectExpDataFile, DbVersion, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(DbFileQ07, path("SUBSTANC.Q07"));
    EXPECT_EQ(CurSubstance.CasNo, "74-98-6");
    EXPECT_EQ(EosNo, 6);
    EXPECT_EQ(VpEqCode, "WAG");
    EXPECT_EQ(CpIdForm, 1);
    EXPECT_EQ(DhvMethod, 1);
    EXPECT_EQ(ProjectExpDataFile, "");
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
