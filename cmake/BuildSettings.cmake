# Secrets and addresses of the build. The defaults are deliberately fake; the fake cloud knows them.
set(MYSOLVANE_BRAND "halvern" CACHE STRING "Build brand: halvern, tolmek or urvo")
set(MYSOLVANE_OAUTH_CONSUMER_KEY "fake-consumer-key" CACHE STRING "OAuth consumer key")
set(MYSOLVANE_OAUTH_CONSUMER_SECRET "fake-consumer-secret" CACHE STRING "OAuth consumer secret")
set(MYSOLVANE_DEALER_LOCATOR_CLIENT_KEY "fake-dealer-locator-key" CACHE STRING "Dealer-locator client key")
set(MYSOLVANE_ANALYTICS_TRACKING_ID "UA-00000000-1" CACHE STRING "Analytics tracking id of the first brand")
set(MYSOLVANE_ANALYTICS_TRACKING_ID_TOLMEK "UA-00000000-2" CACHE STRING "Analytics tracking id of the second brand")
set(MYSOLVANE_ANALYTICS_TRACKING_ID_URVO "UA-00000000-3" CACHE STRING "Analytics tracking id of the third brand")
set(MYSOLVANE_ANALYTICS_STAGING_TRACKING_ID "UA-00000000-11" CACHE STRING "Analytics staging tracking id of the first brand")
set(MYSOLVANE_ANALYTICS_STAGING_TRACKING_ID_TOLMEK "UA-00000000-12" CACHE STRING "Analytics staging tracking id of the second brand")
set(MYSOLVANE_ANALYTICS_STAGING_TRACKING_ID_URVO "UA-00000000-13" CACHE STRING "Analytics staging tracking id of the third brand")
set(MYSOLVANE_ANALYTICS_COLLECTOR_URL "https://collector.example.invalid/collect" CACHE STRING "Analytics collector address")
set(MYSOLVANE_PRODUCTION_API_URL "https://api.mysolvane.example" CACHE STRING "Production API base (scheme and host)")
set(MYSOLVANE_PRODUCTION_CONSUMER_URL "https://www.mysolvane.example" CACHE STRING "Production consumer web site (scheme and host)")
set(MYSOLVANE_DEFAULT_DEALER_LOCATOR_URL
    "http://dealers.mysolvane.example/RDLWebServiceZEL/ResidentialDealerLocatorZEL.asmx/GetZELDealers"
    CACHE STRING "Default dealer-locator address")
# Staging presets of the hidden service-address settings.
set(MYSOLVANE_STAGING_API_URL "https://api.staging.mysolvane.example" CACHE STRING "Staging API base (scheme and host)")
set(MYSOLVANE_STAGING_CONSUMER_URL "https://www.staging.mysolvane.example"
    CACHE STRING "Staging consumer web site (scheme and host)")
set(MYSOLVANE_STAGING_DEALER_LOCATOR_URL
    "http://dealers.staging.mysolvane.example/RDLWebServiceZEL/ResidentialDealerLocatorZEL.asmx/GetZELDealers"
    CACHE STRING "Staging dealer-locator address")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
