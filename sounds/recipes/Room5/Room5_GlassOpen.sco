i "metal"  0   .1  -11 1300     ; the catch springs
i "squeak" .14 .42 -23 900 1400 ; the pane slides out of its frame
i "slide"  .14 .45 -18 380 220 340
i "glass"  .6  .7  -11 1760     ; and rings against its stop
