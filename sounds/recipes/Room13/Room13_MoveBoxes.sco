i "swish"  0   .55 -11 500 1100  ; heavy cloth is swept aside
i "scrape" .06 .4  -19 2600 3400 ; its hanger runs along the rail
i "metal"  .48 .25 -17 1500      ; and meets the bracket
i "thud"   .54 .16 -15 120       ; the coat swings against the wall
