# The Java bridge: jni.h from OpenJDK 17, libjvm only for the test that starts a real JVM.
if(NOT DEFINED ENV{JAVA_HOME})
  set(ENV{JAVA_HOME} /usr/lib/jvm/java-17-openjdk-amd64)
endif()
set(JAVA_HOME $ENV{JAVA_HOME})
hayfield_sources(JNI_SRC src/platform/jni)
add_library(hf_jni STATIC ${JNI_SRC})
target_include_directories(hf_jni PUBLIC ${JAVA_HOME}/include ${JAVA_HOME}/include/linux)
target_link_libraries(hf_jni PUBLIC hf_platform)
