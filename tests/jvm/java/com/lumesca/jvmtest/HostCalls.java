package com.lumesca.jvmtest;

import java.util.ArrayList;
import java.util.List;

/** What the host's stub classes were asked to do, in order, as "Class.method(args)". */
public final class HostCalls {
    private static final List<String> calls = new ArrayList<>();

    private HostCalls() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    /** The calls so far, forgotten as they are handed out. */
    public static synchronized List<String> take() {
        List<String> out = new ArrayList<>(calls);
        calls.clear();
        return out;
    }
}
