package com.lumesca.engine;

import com.lumesca.jvmtest.HostCalls;

/** The host's video-advertisement activity. */
public class ZandoroActivityWithoutMoreRate {
    public static void showAdColonyVideoAd() {
        HostCalls.record("ZandoroActivityWithoutMoreRate.showAdColonyVideoAd()");
    }
}
