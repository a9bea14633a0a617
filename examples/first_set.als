<?xml version="1.0" encoding="UTF-8"?>
<!-- Eight bars, with only what the importer reads. Live packs its sets with gzip; this one is left
     unpacked, which the importer takes too, so that it can be read and edited. -->
<Ableton MajorVersion="5" MinorVersion="12.0_12049">
 <LiveSet>
  <Tracks>
   <GroupTrack Id="1">
    <Name><EffectiveName Value="Rhythm" /></Name>
    <TrackGroupId Value="-1" />
    <DeviceChain>
     <Mixer>
      <Volume><Manual Value="0.8" /></Volume>
      <Pan><Manual Value="0" /></Pan>
     </Mixer>
    </DeviceChain>
   </GroupTrack>
   <MidiTrack Id="2">
    <Name><EffectiveName Value="Drums" /></Name>
    <TrackGroupId Value="1" />
    <DeviceChain>
     <Mixer>
      <Volume><Manual Value="1" /></Volume>
      <Pan><Manual Value="0" /></Pan>
      <Sends>
       <TrackSendHolder><Send><Manual Value="0.1" /></Send></TrackSendHolder>
      </Sends>
     </Mixer>
     <DeviceChain>
      <Devices>
       <Compressor2>
        <On><Manual Value="true" /><AutomationTarget Id="40" /></On>
        <Threshold><Manual Value="-18" /><AutomationTarget Id="41" /></Threshold>
        <Ratio><Manual Value="4" /><AutomationTarget Id="42" /></Ratio>
        <Attack><Manual Value="2" /><AutomationTarget Id="43" /></Attack>
        <Release><Manual Value="60" /><AutomationTarget Id="44" /></Release>
       </Compressor2>
      </Devices>
     </DeviceChain>
     <MainSequencer>
      <ClipTimeable>
       <ArrangerAutomation>
        <Events>
         <MidiClip>
          <Name Value="Beat" />
          <CurrentStart Value="0" />
          <CurrentEnd Value="32" />
          <Loop>
           <LoopStart Value="0" />
           <LoopEnd Value="4" />
           <LoopOn Value="true" />
          </Loop>
          <Notes>
           <KeyTracks>
            <KeyTrack>
             <MidiKey Value="36" />
             <Notes>
              <MidiNoteEvent Time="0" Duration="0.25" Velocity="100" />
              <MidiNoteEvent Time="2" Duration="0.25" Velocity="100" />
              <MidiNoteEvent Time="2.5" Duration="0.25" Velocity="100" />
             </Notes>
            </KeyTrack>
            <KeyTrack>
             <MidiKey Value="38" />
             <Notes>
              <MidiNoteEvent Time="1" Duration="0.25" Velocity="100" />
              <MidiNoteEvent Time="3" Duration="0.25" Velocity="100" />
             </Notes>
            </KeyTrack>
           </KeyTracks>
          </Notes>
         </MidiClip>
        </Events>
       </ArrangerAutomation>
      </ClipTimeable>
     </MainSequencer>
    </DeviceChain>
   </MidiTrack>
   <MidiTrack Id="3">
    <Name><EffectiveName Value="Bass" /></Name>
    <TrackGroupId Value="1" />
    <DeviceChain>
     <Mixer>
      <Volume><Manual Value="0.7" /></Volume>
      <Pan><Manual Value="0" /></Pan>
     </Mixer>
     <MainSequencer>
      <ClipTimeable>
       <ArrangerAutomation>
        <Events>
         <MidiClip>
          <Name Value="Line" />
          <CurrentStart Value="8" />
          <CurrentEnd Value="32" />
          <Loop>
           <LoopStart Value="0" />
           <LoopEnd Value="8" />
           <LoopOn Value="true" />
          </Loop>
          <Notes>
           <KeyTracks>
            <KeyTrack>
             <MidiKey Value="33" />
             <Notes>
              <MidiNoteEvent Time="0" Duration="1.5" Velocity="100" />
              <MidiNoteEvent Time="2" Duration="1.5" Velocity="100" />
             </Notes>
            </KeyTrack>
            <KeyTrack>
             <MidiKey Value="36" />
             <Notes><MidiNoteEvent Time="4" Duration="1.5" Velocity="100" /></Notes>
            </KeyTrack>
            <KeyTrack>
             <MidiKey Value="40" />
             <Notes><MidiNoteEvent Time="6" Duration="2" Velocity="100" /></Notes>
            </KeyTrack>
           </KeyTracks>
          </Notes>
         </MidiClip>
        </Events>
       </ArrangerAutomation>
      </ClipTimeable>
     </MainSequencer>
    </DeviceChain>
   </MidiTrack>
   <MidiTrack Id="4">
    <Name><EffectiveName Value="Keys" /></Name>
    <TrackGroupId Value="-1" />
    <AutomationEnvelopes>
     <Envelopes>
      <AutomationEnvelope>
       <EnvelopeTarget><PointeeId Value="104" /></EnvelopeTarget>
       <Automation>
        <Events>
         <FloatEvent Time="-63072000" Value="0.1" />
         <FloatEvent Time="16" Value="0.1" />
         <FloatEvent Time="24" Value="0.6" />
        </Events>
       </Automation>
      </AutomationEnvelope>
     </Envelopes>
    </AutomationEnvelopes>
    <DeviceChain>
     <Mixer>
      <Volume>
       <Manual Value="0.6" />
       <AutomationTarget Id="104" />
      </Volume>
      <Pan><Manual Value="-0.25" /></Pan>
      <Sends>
       <TrackSendHolder><Send><Manual Value="0.4" /></Send></TrackSendHolder>
      </Sends>
     </Mixer>
     <MainSequencer>
      <ClipTimeable>
       <ArrangerAutomation>
        <Events>
         <MidiClip>
          <Name Value="Chords" />
          <CurrentStart Value="16" />
          <CurrentEnd Value="32" />
          <Loop>
           <LoopStart Value="0" />
           <LoopEnd Value="8" />
           <LoopOn Value="true" />
          </Loop>
          <Notes>
           <KeyTracks>
            <KeyTrack>
             <MidiKey Value="57" />
             <Notes><MidiNoteEvent Time="0" Duration="4" Velocity="100" /></Notes>
            </KeyTrack>
            <KeyTrack>
             <MidiKey Value="60" />
             <Notes><MidiNoteEvent Time="0" Duration="8" Velocity="100" /></Notes>
            </KeyTrack>
            <KeyTrack>
             <MidiKey Value="64" />
             <Notes><MidiNoteEvent Time="0" Duration="8" Velocity="100" /></Notes>
            </KeyTrack>
            <KeyTrack>
             <MidiKey Value="67" />
             <Notes><MidiNoteEvent Time="4" Duration="4" Velocity="100" /></Notes>
            </KeyTrack>
           </KeyTracks>
          </Notes>
         </MidiClip>
        </Events>
       </ArrangerAutomation>
      </ClipTimeable>
     </MainSequencer>
    </DeviceChain>
   </MidiTrack>
   <ReturnTrack Id="5">
    <Name><EffectiveName Value="A-Room" /></Name>
    <TrackGroupId Value="-1" />
    <DeviceChain>
     <Mixer>
      <Volume><Manual Value="1" /></Volume>
      <Pan><Manual Value="0" /></Pan>
     </Mixer>
     <DeviceChain>
      <Devices>
       <Reverb>
        <On><Manual Value="true" /><AutomationTarget Id="50" /></On>
        <DecayTime><Manual Value="2000" /><AutomationTarget Id="51" /></DecayTime>
        <MixDirect><Manual Value="0" /><AutomationTarget Id="52" /></MixDirect>
        <MixReflect><Manual Value="1" /><AutomationTarget Id="53" /></MixReflect>
        <MixDiffuse><Manual Value="1" /><AutomationTarget Id="54" /></MixDiffuse>
       </Reverb>
      </Devices>
     </DeviceChain>
    </DeviceChain>
   </ReturnTrack>
  </Tracks>
  <MainTrack>
   <Name><EffectiveName Value="Main" /></Name>
   <AutomationEnvelopes>
    <Envelopes>
     <AutomationEnvelope>
      <EnvelopeTarget><PointeeId Value="8" /></EnvelopeTarget>
      <Automation><Events><FloatEvent Time="-63072000" Value="96" /></Events></Automation>
     </AutomationEnvelope>
     <AutomationEnvelope>
      <EnvelopeTarget><PointeeId Value="10" /></EnvelopeTarget>
      <Automation><Events><EnumEvent Time="-63072000" Value="201" /></Events></Automation>
     </AutomationEnvelope>
    </Envelopes>
   </AutomationEnvelopes>
   <DeviceChain>
    <Mixer>
     <Tempo>
      <Manual Value="96" />
      <AutomationTarget Id="8" />
     </Tempo>
     <TimeSignature>
      <Manual Value="201" />
      <AutomationTarget Id="10" />
     </TimeSignature>
    </Mixer>
   </DeviceChain>
  </MainTrack>
  <Locators>
   <Locators>
    <Locator Id="1">
     <Time Value="0" />
     <Name Value="Intro" />
    </Locator>
    <Locator Id="2">
     <Time Value="16" />
     <Name Value="Verse" />
    </Locator>
   </Locators>
  </Locators>
 </LiveSet>
</Ableton>
