/*
 * Loads the Pictave.ax module by hand and drives its source filter without a graph. The test goes
 * from class factory to filter to output pin, connects a sink that records what arrives, and runs
 * the filter twice. The module's unload count is checked while the filter lives and after it is
 * gone.
 */
#include "avi/filter/IPictave.h"
#include "avi/graph/base/Module.h"
#include "platform/Folders.h"
#include "tests/support/Support.h"

#include <QLibrary>

namespace {

// Accepts any connection and logs each sample as "start-stop size", so that one list shows the
// order, the times and the end of the stream.
struct Sink final : IInputPin {
    Result ReceiveConnection(const MediaType&) override { return Result::Ok; }
    void BreakConnection() override {}
    Result Receive(const MediaSample& sample) override
    {
        log << QString("%1-%2 %3").arg(sample.start).arg(sample.stop).arg(sample.data.size());
        return Result::Ok;
    }
    Result EndOfStream() override
    {
        log << "end";
        return Result::Ok;
    }

    QStringList log;
};

}  // namespace

TEST(PictaveSource, NegotiatesStampsAndEndsItsStream)
{
    QLibrary module(GetProgramFolder() + "/Pictave.ax");
    const auto getClassObject =
        reinterpret_cast<decltype(&DllGetClassObject)>(module.resolve("DllGetClassObject"));
    const auto canUnload = reinterpret_cast<decltype(&DllCanUnloadNow)>(module.resolve("DllCanUnloadNow"));
    ASSERT_TRUE(getClassObject && canUnload);
    IClassFactory* factory = nullptr;
    EXPECT_EQ(getClassObject(IID_IPictave, &factory), Result::ClassNotAvailable);
    ASSERT_EQ(getClassObject(CLSID_Pictave, &factory), Result::Ok);
    std::unique_ptr<IFilter> filter;
    ASSERT_EQ(factory->CreateInstance(filter), Result::Ok);
    EXPECT_EQ(canUnload(), Result::False);

    auto* frames = static_cast<IPictave*>(filter->QueryInterface(IID_IPictave));
    // Three by two pixels at 24 bits, 30 frames a second.
    const tagPICTAVE_PARMS parms{3, 2, 24, 30};
    frames->SetParms(&parms);
    COutputPin& pin = *filter->GetOutputPin();
    MediaType type;
    EXPECT_EQ(pin.GetMediaType(-1, type), Result::InvalidArg);
    EXPECT_EQ(pin.GetMediaType(1, type), Result::NoMoreItems);
    ASSERT_EQ(pin.GetMediaType(0, type), Result::Ok);
    // One pixel wider than the offered format, which the pin must refuse.
    ++type.format->width;
    EXPECT_EQ(pin.CheckMediaType(type), Result::InvalidArg);

    Sink sink;
    ASSERT_EQ(pin.Connect(sink), Result::Ok);
    // A row of 3 * 3 = 9 bytes is padded to 12, and two rows make 24.
    const uint8_t pixels[24] = {};
    const tagPICTAVE_BITMAP bitmap{3, 2, 24, pixels};
    // Connected but not yet running, so the frame is refused and must not show up in the log.
    EXPECT_EQ(frames->AddFrame(&bitmap), Result::NotRunning);
    for (const int count : {2, 1}) {
        filter->Run();
        for (int frame = 0; frame < count; ++frame)
            frames->AddFrame(&bitmap);
        filter->Stop();
    }
    // Times are in units of 100 ns: 10,000,000 / 30 gives 333333. The second run starts from 0
    // again, and each Stop ends the stream once.
    EXPECT_THAT(sink.log,
                testing::ElementsAre("0-333333 24", "333333-666666 24", "end", "0-333333 24", "end"));

    filter.reset();
    EXPECT_EQ(canUnload(), Result::Ok);
}
